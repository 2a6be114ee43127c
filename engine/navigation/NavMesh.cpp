/*
 * Keeps one process-wide list of navigation meshes and answers point, path and area-name queries.
 * Adding, removing and querying share that list, and a query uses the entry at its end, so it
 * fails until a mesh has been added. Point and path queries first reset their output, then let
 * NavMeshSearch work on the active mesh, so an early return leaves a plain failure and not an old
 * result.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Entry {
    std::uint64_t id = 0;
    std::shared_ptr<NavMeshData> data;
};

struct World {
    std::vector<Entry> entries; // in the order added; the last one is searched
    // Not reset at shutdown, so an id kept from an earlier run matches no later entry.
    std::uint64_t nextId = 1;
    bool resetRegistered = false;
};

World& TheWorld() {
    static World world;
    return world;
}

// Without a runtime nothing is registered and the flag stays false, so the next add tries again.
// The shutdown callback clears the flag too, which lets a following runtime register its own
// reset.
void RegisterResetOnce() {
    World& world = TheWorld();
    if (world.resetRegistered || EngineRuntime::Current() == nullptr)
        return;
    world.resetRegistered = true;
    EngineRuntime::AtShutdown([] {
        World& ended = TheWorld();
        ended.entries.clear();
        ended.resetRegistered = false;
    });
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

NavMeshHit NotFound() {
    const float inf = std::numeric_limits<float>::infinity();
    NavMeshHit hit;
    hit.SetPosition(Vector3(inf, inf, inf));
    hit.SetNormal(Vector3::Zero());
    hit.SetDistance(inf);
    hit.SetMask(0);
    hit.SetHit(false);
    return hit;
}

// Half-size of the box round each end that CalculatePath searches for the mesh.
constexpr Vector3 PathEndSearchExtents(1.0f, 2.0f, 1.0f);

} // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NotFound();
    const std::shared_ptr<NavMeshData> data = activeData();
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    if (!data || !(maxDistance >= 0.0f) || !IsFinite(sourcePosition))
        return false;
    // An unbounded distance reaches at most across the mesh: searching a larger box finds nothing more and
    // keeps Detour's tile arithmetic finite.
    const Bounds& bounds = data->sourceBounds();
    // For a flat 10 by 10 mesh and a point 3 units outside its bounds this is 3 + 14.1 + 1 = 18.1,
    // so an infinite maxDistance searches a box of half-size 18.1.
    const float reach = std::sqrt(bounds.SqrDistance(sourcePosition)) + bounds.Size().Magnitude() + 1.0f;
    const float searched = std::min(maxDistance, reach);
    NavMeshSearch::Nearest nearest;
    if (!NavMeshSearch::FindNearest(*data, sourcePosition, Vector3(searched, searched, searched), areaMask,
                                    nearest))
        return false;
    // The box reaches farther than the sphere: with maxDistance 2 its corner lies about 3.46 away,
    // and the squared distance 12 fails against 4 here. An infinite maxDistance stays infinite
    // when squared and passes.
    if (nearest.sqrDistance > maxDistance * maxDistance)
        return false;
    const int area = NavMeshSearch::AreaOf(*data, nearest.ref);
    hit.SetPosition(nearest.point);
    hit.SetNormal(NavMeshSearch::NormalOf(*data, nearest.ref));
    hit.SetDistance(std::sqrt(nearest.sqrDistance));
    hit.SetMask(area >= 0 && area < MaxAreas ? (1 << area) : 0);
    hit.SetHit(true);
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.Assign({}, NavMeshPathStatus::PathInvalid);
    const std::shared_ptr<NavMeshData> data = activeData();
    if (!data || !IsFinite(sourcePosition) || !IsFinite(targetPosition))
        return false;
    NavMeshSearch::Nearest from;
    NavMeshSearch::Nearest to;
    if (!NavMeshSearch::FindNearest(*data, sourcePosition, PathEndSearchExtents, areaMask, from) ||
        !NavMeshSearch::FindNearest(*data, targetPosition, PathEndSearchExtents, areaMask, to))
        return false;
    return NavMeshSearch::Plan(*data, from, to, areaMask, path);
}

int NavMesh::GetAreaFromName(std::string_view areaName) {
    if (areaName == "Walkable")
        return WalkableArea;
    if (areaName == "Not Walkable")
        return NotWalkableArea;
    if (areaName == "Jump")
        return JumpArea;
    return -1;
}

NavMeshDataInstance NavMesh::AddNavMeshData(std::shared_ptr<NavMeshData> data) {
    if (!data)
        throw ArgumentNullException("navMeshData");
    RegisterResetOnce();
    World& world = TheWorld();
    const std::uint64_t id = world.nextId++;
    world.entries.push_back(Entry{id, std::move(data)});
    return NavMeshDataInstance(id);
}

void NavMesh::RemoveAllNavMeshData() {
    TheWorld().entries.clear();
}

// The caller shares ownership, so the mesh outlives a removal made while it is in use.
std::shared_ptr<NavMeshData> NavMesh::activeData() {
    const World& world = TheWorld();
    return world.entries.empty() ? nullptr : world.entries.back().data;
}

bool NavMesh::Contains(std::uint64_t instanceId) {
    const World& world = TheWorld();
    return std::any_of(world.entries.begin(), world.entries.end(),
                       [instanceId](const Entry& entry) { return entry.id == instanceId; });
}

// The remaining entries keep their order, so removing the last one makes the one added before it
// active again. An unknown id changes nothing.
void NavMesh::Remove(std::uint64_t instanceId) {
    auto& entries = TheWorld().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [instanceId](const Entry& entry) { return entry.id == instanceId; }),
                  entries.end());
}

} // namespace Engine

/*
 * Gathers boxes and colliders into bake sources, gets a navigation mesh from a file or a bake, and
 * keeps it registered with the navigation world while the component is enabled. OnEnable loads or
 * bakes only when data_ is null and then registers through AddData; OnDisable drops the
 * registration but keeps data_, so enabling again reuses the mesh. data_ is the mesh and instance_
 * its registration, and SetNavMeshData and RemoveData both remove instance_ before they touch
 * data_.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"

#include <utility>

namespace Engine {

namespace {

// Whether every object from `object` up to the surface's object is active by itself (the surface's
// own object may still be inactive while it is being set up).
bool ActiveUnder(const Transform& object, const Transform& surface) {
    for (const Transform* at = &object; at != nullptr && at != &surface; at = at->parent())
        if (!at->gameObject().activeSelf())
            return false;
    return true;
}

// The modifier nearest up from `object` to the surface's object (inclusive); null when none.
const NavMeshModifier* ModifierFor(const Transform& object, const Transform& surface) {
    for (const Transform* at = &object; at != nullptr; at = at->parent()) {
        // A disabled modifier is passed over and the walk goes on upward, so an enabled one on a
        // higher object still applies.
        if (const auto* modifier = at->gameObject().GetComponent<NavMeshModifier>();
            modifier && modifier->enabled())
            return modifier;
        // Tested after the lookup, so a modifier on the surface's own object counts too.
        if (at == &surface)
            break;
    }
    return nullptr;
}

NavMeshBuildSource BoxSource(const Matrix4x4& localToWorld, const NavMeshBox& box, int area) {
    NavMeshBuildSource source;
    // The centre is multiplied in on the right, so it is still subject to the object's rotation
    // and scale: for an unrotated object at x = 10 with scale 2, a centre at x = 3 lands at 16.
    // The size stays in local units because the matrix carries the scale.
    source.transform = localToWorld * Matrix4x4::TRS(box.center, Quaternion::Identity(), Vector3::One());
    source.size = box.size;
    source.area = area;
    return source;
}

} // namespace

void NavMeshSurface::Describe(TypeDescription<NavMeshSurface>& type) {
    // data_ and instance_ are left out: they are runtime state that OnEnable sets up.
    type.Field("buildSettings", &NavMeshSurface::buildSettings_)
        .Field("walkableBoxes", &NavMeshSurface::walkableBoxes_)
        .Field("obstacleBoxes", &NavMeshSurface::obstacleBoxes_)
        .Field("useColliders", &NavMeshSurface::useColliders_)
        .Field("bakedData", &NavMeshSurface::bakedData_);
}

std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshBuildSource> sources;
    const Matrix4x4 localToWorld = transform().localToWorldMatrix();
    for (const NavMeshBox& box : walkableBoxes_)
        sources.push_back(BoxSource(localToWorld, box, NavMesh::WalkableArea));
    for (const NavMeshBox& box : obstacleBoxes_)
        sources.push_back(BoxSource(localToWorld, box, NavMesh::NotWalkableArea));
    if (useColliders_) {
        for (const BoxCollider* collider : GetComponentsInChildren<BoxCollider>(true)) {
            if (!collider->enabled() || collider->isTrigger() ||
                !ActiveUnder(collider->transform(), transform()))
                continue;
            // ignoreFromBuild is tested before overrideArea, so a modifier with both set leaves
            // the collider out.
            int area = NavMesh::WalkableArea;
            if (const NavMeshModifier* modifier = ModifierFor(collider->transform(), transform())) {
                if (modifier->ignoreFromBuild())
                    continue;
                if (modifier->overrideArea())
                    area = modifier->area();
            }
            NavMeshBox box;
            box.center = collider->center();
            box.size = collider->size();
            // The collider's own matrix is used, not the surface's, since its centre and size are
            // in its own object's space.
            sources.push_back(BoxSource(collider->transform().localToWorldMatrix(), box, area));
        }
    }
    return sources;
}

void NavMeshSurface::BuildNavMesh() {
    // The bake finishes before SetNavMeshData runs, so an exception leaves the old mesh in place
    // and registered.
    SetNavMeshData(NavMeshBuilder::BuildNavMeshData(buildSettings_, CollectSources()));
}

void NavMeshSurface::RemoveData() {
    instance_.Remove();
    data_.reset();
}

void NavMeshSurface::SetNavMeshData(std::shared_ptr<NavMeshData> data) {
    instance_.Remove();
    data_ = std::move(data);
    // While disabled the new mesh only waits in data_; the next OnEnable registers it without
    // baking.
    if (isActiveAndEnabled())
        AddData();
}

void NavMeshSurface::OnEnable() {
    if (!data_)
        LoadOrBake();
    AddData();
}

void NavMeshSurface::OnDisable() {
    instance_.Remove();
}

void NavMeshSurface::AddData() {
    // Removing first keeps the surface to one registration, however often this is called.
    instance_.Remove();
    if (data_)
        instance_ = NavMesh::AddNavMeshData(data_);
}

void NavMeshSurface::LoadOrBake() {
    if (!bakedData_.empty()) {
        try {
            const std::shared_ptr<AssetDatabase>& assets = AssetDatabase::Main();
            // Caught by the handler below, so a missing database is logged and leads to a bake,
            // just as an unreadable file does.
            if (!assets)
                throw InvalidOperationException("No main asset database is set.");
            data_ = NavMeshData::Load(assets->Root() / AssetDatabase::Normalize(bakedData_));
            return;
        } catch (const std::exception& error) {
            Debug::LogError("NavMeshSurface '" + gameObject().name() +
                            "': could not read the baked navigation mesh '" + bakedData_ +
                            "', baking it from the scene instead: " + DescribeException(error));
        }
    }
    // Not guarded by the handler above: an exception here leaves OnEnable before AddData is
    // reached.
    data_ = NavMeshBuilder::BuildNavMeshData(buildSettings_, CollectSources());
    if (!data_)
        Debug::LogWarning("NavMeshSurface '" + gameObject().name() +
                          "': no walkable geometry, no navigation mesh.");
}

} // namespace Engine

#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

#include <memory>
#include <string_view>

namespace Engine {

class NavMeshData;

// The navigation world of the running engine: the navigation meshes added to it and the queries over
// them. One mesh is searched at a time: the one added last that is still in (surfaces add theirs when
// enabled). The world is reset when the runtime ends.
//
// Areas: 0 "Walkable", 1 "Not Walkable" (never part of a mesh), 2 "Jump", further areas up to 15 by
// number. An area mask has bit (1 << area) for each area a query accepts; AllAreas accepts all.
//
//   NavMeshHit hit;
//   if (NavMesh::SamplePosition(target, hit, 2.0f, NavMesh::AllAreas))
//       unit.SetPosition(hit.position());
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    static constexpr int JumpArea = 2;
    static constexpr int MaxAreas = 16;

    // The point of the mesh nearest to `sourcePosition` (straight-line 3D distance) over polygons whose
    // area is in `areaMask`, found only when it lies within `maxDistance`. False without a mesh, for a
    // negative or NaN maxDistance, or a non-finite source position; `hit` then reads "not found"
    // (NavMeshHit).
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);

    // A path between the mesh points nearest to `sourcePosition` and `targetPosition` (each searched
    // within a box of half-size (1, 2, 1) round the point). True when a complete or partial path was
    // found; `path` then holds its corners. False (path invalid, no corners) without a mesh or with an
    // end off the mesh.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);

    // 0 "Walkable", 1 "Not Walkable", 2 "Jump"; -1 for any other name.
    static int GetAreaFromName(std::string_view areaName);

    // Adds `data` to the navigation world; it is searched until the instance is removed or later data is
    // added. Throws ArgumentNullException for null data.
    [[nodiscard]] static NavMeshDataInstance AddNavMeshData(std::shared_ptr<NavMeshData> data);
    static void RemoveAllNavMeshData();

    // The mesh queries search now; null when there is none.
    static std::shared_ptr<NavMeshData> activeData();

    // Instance side.
    static bool Contains(std::uint64_t instanceId);
    static void Remove(std::uint64_t instanceId);
};

} // namespace Engine

#pragma once

#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Math/Vector3.h"

namespace Engine {

// One box of geometry for a bake: a unit-centred box of `size` placed by `transform` (local to world,
// rotation and scale allowed). `area` is the navigation area its upward faces get (NavMesh::WalkableArea
// and up); NavMesh::NotWalkableArea makes the box an obstacle that cuts a hole, with the agent radius
// kept clear around it.
struct NavMeshBuildSource {
    Matrix4x4 transform = Matrix4x4::Identity();
    Vector3 size = Vector3::One();
    int area = 0;
};

} // namespace Engine

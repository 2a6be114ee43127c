#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Engine {

// How a navigation mesh is baked: the agent it serves (the mesh keeps `agentRadius` away from walls and
// obstacles, needs `agentHeight` of head room, climbs steps up to `agentClimb` and slopes up to
// `agentSlope` degrees) and the voxel size of the bake across (cost grows with (extent / voxelSize)^2;
// edges land on that grid, so the kept distance rounds up to whole voxels). Heights are voxelised at
// min(1/32, voxelSize / 2): walkable tops come out up to that much below the geometry (exactly on it
// for tops at multiples of that step, y = 0 included), and one bake spans at most 8000 such steps (250
// units at the default) from its lowest to its highest point.
struct NavMeshBuildSettings {
    static void Describe(TypeDescription<NavMeshBuildSettings>& type);

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;
    float agentClimb = 0.4f;
    float voxelSize = 0.2f;
    // Regions smaller than this many square world units are dropped (islands on top of props).
    float minRegionArea = 2.0f;

    // Throws ArgumentException naming the first value out of range.
    void Validate() const;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavMeshBuildSettings, "Engine.NavMeshBuildSettings")

#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

#include <memory>
#include <vector>

namespace Engine {

class NavMeshData;

// Bakes boxes of geometry into a navigation mesh with Recast (voxelise, filter, erode by the agent radius,
// regions, contours, polygons, height detail) and packs it as one Detour tile.
class NavMeshBuilder {
public:
    // Null when the sources hold no walkable surface (nothing to bake, or everything filtered away).
    // Throws ArgumentException for bad settings, a source of negative or non-finite size, an area out of
    // range, or a bake larger than one tile can hold.
    static std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                         const std::vector<NavMeshBuildSource>& sources);
};

} // namespace Engine

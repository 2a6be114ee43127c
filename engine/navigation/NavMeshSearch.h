#pragma once

// Internal to engine/navigation: the Detour queries behind NavMesh and NavMeshAgent.

#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

#include <DetourNavMesh.h>

namespace Engine {

class NavMeshData;

class NavMeshSearch {
public:
    struct Nearest {
        dtPolyRef ref = 0;
        Vector3 point;
        float sqrDistance = 0.0f;
    };

    // The polygon point nearest to `point` in straight-line distance among the polygons overlapping the
    // box of `halfExtents` round it whose area is in `areaMask`. Detour's own findNearestPoly ranks by
    // height above the polygon, which is not the nearest point.
    static bool FindNearest(const NavMeshData& data, const Vector3& point, const Vector3& halfExtents,
                            int areaMask, Nearest& nearest);

    // Corners of the path from `from` (on polygon `fromRef`) to `to` (on `toRef`). A target that cannot
    // be reached gives a partial path ending at the reachable point nearest to it.
    static bool Plan(const NavMeshData& data, const Nearest& from, const Nearest& to, int areaMask,
                     NavMeshPath& path);

    // The search box round `point` cut to the tile's bounds widened by about a tile; false when nothing
    // of it is left, or the point is not finite or has a coordinate beyond 1e15.
    static bool ClampedBox(const Bounds& tile, const Vector3& point, const Vector3& halfExtents,
                           float center[3], float extents[3]);

    static int AreaOf(const NavMeshData& data, dtPolyRef ref);
    static Vector3 NormalOf(const NavMeshData& data, dtPolyRef ref);
    static unsigned short IncludeFlags(int areaMask) {
        return static_cast<unsigned short>(areaMask & 0xFFFF);
    }
};

} // namespace Engine

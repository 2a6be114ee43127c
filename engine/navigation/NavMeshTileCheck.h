#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Internal to engine/navigation: everything in a Detour tile that Detour trusts without looking.
//
// Detour reads a tile's counts, indices and coordinates as they stand: an index past its array is an
// out-of-bounds read, a detail mesh without triangles a null dereference, a non-finite or huge
// coordinate an overflowing float-to-int conversion, a NaN a search that never ends. A tile read from a
// file (or made in code) is checked here before Detour sees it, field by field:
//
// - header: magic and version, tile position (0, 0, layer 0), counts (none negative or absurd, no
//   off-mesh connections, one detail mesh per polygon), the byte size those counts give, agent sizes
//   finite and not negative, bounds finite, within +-1e7 and with bmin < bmax on each axis, bvQuantFactor finite, above 0
//   and small enough that the quantised tile fits 16 bits;
// - vertices and detail vertices: finite and within the tile's bounds widened by its size;
// - polygons: 3 to 6 vertices, ground type, vertex indices below the vertex count, neighbours 0, a
//   polygon of the tile (1-based) or an outside-link marker, enough links for all neighbours;
// - detail meshes: at least one triangle and one triangle edge flagged as the polygon's boundary, vertex
//   and triangle ranges inside the detail arrays, triangle corners inside the polygon's vertices plus its
//   detail vertices;
// - BV-tree nodes: bmin <= bmax on each axis; a leaf's polygon index below the polygon count; an escape
//   index that stays inside the tree.
class NavMeshTileCheck {
public:
    NavMeshTileCheck() = delete;

    // What is wrong, naming the field ("polys[3].verts[1] is 40, beyond the 12 vertices"), or nothing.
    static std::optional<std::string> Problem(const std::vector<std::uint8_t>& tile);
};

} // namespace Engine

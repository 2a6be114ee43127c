/*
 * Examines the raw bytes of a Detour tile and reports the first problem found as text, or nothing
 * when all checks pass. Problem copies out the header and checks it, compares the byte size its
 * counts imply with the real size, and only then lets Unpack copy the arrays into a Tile. The
 * remaining checks index those arrays by the header's counts, so they depend on that order.
 * Coordinates come next, then each polygon together with its detail mesh, then the link total, and
 * last the bounding volume nodes.
 */
#include "engine/navigation/NavMeshTileCheck.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace Engine {

namespace {

// Counts far beyond any tile this engine bakes (65535 vertices at most), so that sizes stay small.
constexpr int CountLimit = 1 << 24;
// Bakes stop at +-1e6; far beyond that, Detour's squared distances overflow to infinity.
constexpr float CoordinateLimit = 1e7f;
// Detour quantises query boxes to unsigned short and adds 1 to the upper corner.
constexpr float QuantisedLimit = 65534.0f;

// Byte size of a whole array, rounded up to a multiple of 4 as Detour lays tiles out: 2 elements
// of 5 bytes take 12 bytes, not 10. The product is formed in int, which is why counts must have
// passed CountLimit first; 1 << 24 polygons of 32 bytes make 536870912, which still fits.
std::size_t Aligned(std::size_t elementSize, int count) {
    return static_cast<std::size_t>(dtAlign4(static_cast<int>(elementSize) * count));
}

// Stream formatting keeps messages short: 1e7 reads as 1e+07, where std::to_string would write
// 10000000.000000.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The tile's arrays, copied out of the bytes (which need not be aligned).
struct Tile {
    // A copy of the header already checked, so the later checks need only the Tile.
    dtMeshHeader header;
    // Three floats per vertex, in x, y, z order.
    std::vector<float> verts;
    std::vector<dtPoly> polys;
    // Parallel to polys: entry p belongs to polygon p.
    std::vector<dtPolyDetail> details;
    std::vector<float> detailVerts;
    // Four bytes per triangle: three corner indices, then the edge flags.
    std::vector<std::uint8_t> detailTris;
    std::vector<dtBVNode> bvTree;
};

// Copies count elements and moves the read position on. The stride is the aligned byte size of the
// whole array, not of one element, so padding after the array is skipped as well.
template <class T>
void CopyOut(const std::uint8_t*& at, std::vector<T>& into, std::size_t count, std::size_t stride) {
    into.resize(count);
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (count != 0)
        std::memcpy(into.data(), at, sizeof(T) * count);
    at += stride;
}

// Checks the header by itself, before any array is read. Its checks on the counts are what allow
// ExpectedSize and Unpack to turn them into sizes without further tests.
std::optional<std::string> HeaderProblem(const dtMeshHeader& header) {
    if (header.magic != DT_NAVMESH_MAGIC)
        return "header.magic is not a Detour tile's";
    if (header.version != DT_NAVMESH_VERSION)
        return "header.version is " + std::to_string(header.version) + ", not " +
               std::to_string(DT_NAVMESH_VERSION);
    if (header.x != 0 || header.y != 0 || header.layer != 0)
        return std::string("header.x/y/layer place the tile away from (0, 0, 0)");
    const std::pair<const char*, int> counts[] = {
        {"polyCount", header.polyCount},           {"vertCount", header.vertCount},
        {"maxLinkCount", header.maxLinkCount},     {"detailMeshCount", header.detailMeshCount},
        {"detailVertCount", header.detailVertCount}, {"detailTriCount", header.detailTriCount},
        {"bvNodeCount", header.bvNodeCount},       {"offMeshConCount", header.offMeshConCount}};
    // A negative count would turn into a huge size once cast to std::size_t, so it has to be
    // stopped here.
    for (const auto& [name, count] : counts)
        if (count < 0 || count > CountLimit)
            return "header." + std::string(name) + " is " + std::to_string(count) + ", outside 0.." +
                   std::to_string(CountLimit);
    if (header.polyCount == 0)
        return std::string("header.polyCount is 0");
    if (header.offMeshConCount != 0)
        return std::string("header.offMeshConCount is not 0 (off-mesh connections are not supported)");
    // DetailProblem looks up details with the polygon's own index, which needs the two arrays to
    // be equally long.
    if (header.detailMeshCount != header.polyCount)
        return "header.detailMeshCount is " + std::to_string(header.detailMeshCount) + ", not the " +
               std::to_string(header.polyCount) + " polygons";
    const std::pair<const char*, float> sizes[] = {{"walkableHeight", header.walkableHeight},
                                                   {"walkableRadius", header.walkableRadius},
                                                   {"walkableClimb", header.walkableClimb}};
    for (const auto& [name, size] : sizes)
        if (!std::isfinite(size) || size < 0.0f)
            return "header." + std::string(name) + " is " + Number(size) + ", not finite and 0 or more";
    for (int axis = 0; axis < 3; ++axis) {
        const float low = header.bmin[axis];
        const float high = header.bmax[axis];
        // Written as a negated less-than, so a flat tile with equal bounds is refused too.
        if (!std::isfinite(low) || !std::isfinite(high) || !(low < high))
            return "header.bmin/bmax[" + std::to_string(axis) + "] is " + Number(low) + ".." + Number(high) +
                   ", not a finite range with bmin < bmax";
        if (low < -CoordinateLimit || high > CoordinateLimit)
            return "header.bmin/bmax[" + std::to_string(axis) + "] is " + Number(low) + ".." + Number(high) +
                   ", beyond +-1e7";
    }
    const float quant = header.bvQuantFactor;
    if (!std::isfinite(quant) || !(quant > 0.0f))
        return "header.bvQuantFactor is " + Number(quant) + ", not finite and above 0";
    // The factor turns world units into quantised steps: a side of 100 at factor 10 gives 1000 and
    // passes, while at factor 1000 it gives 100000 and is refused. A product that overflows to
    // infinity also fails the comparison.
    for (int axis = 0; axis < 3; ++axis)
        if (!((header.bmax[axis] - header.bmin[axis]) * quant <= QuantisedLimit))
            return "header.bvQuantFactor " + Number(quant) + " quantises the tile beyond 16 bits on axis " +
                   std::to_string(axis);
    return std::nullopt;
}

// Adds up the tile's sections, each padded by Aligned. The counts must have passed HeaderProblem.
// Every section Unpack steps over has to be counted here with the same element size, or its reads
// would no longer line up with the bytes.
std::size_t ExpectedSize(const dtMeshHeader& header) {
    return Aligned(sizeof(dtMeshHeader), 1) + Aligned(sizeof(float) * 3, header.vertCount) +
           Aligned(sizeof(dtPoly), header.polyCount) + Aligned(sizeof(dtLink), header.maxLinkCount) +
           Aligned(sizeof(dtPolyDetail), header.detailMeshCount) +
           Aligned(sizeof(float) * 3, header.detailVertCount) + Aligned(4, header.detailTriCount) +
           Aligned(sizeof(dtBVNode), header.bvNodeCount) +
           Aligned(sizeof(dtOffMeshConnection), header.offMeshConCount);
}

// Walks the sections in Detour's order: vertices, polygons, links, detail meshes, detail vertices,
// detail triangles, tree nodes. It makes no bounds checks of its own, so the caller must have
// matched the byte size against ExpectedSize beforehand.
Tile Unpack(const std::vector<std::uint8_t>& bytes, const dtMeshHeader& header) {
    Tile tile;
    tile.header = header;
    const std::uint8_t* at = bytes.data() + Aligned(sizeof(dtMeshHeader), 1);
    const auto count = [](int n) { return static_cast<std::size_t>(n); };
    // The element count is in floats, three per vertex, while the stride is worked out per vertex;
    // both describe the same bytes.
    CopyOut(at, tile.verts, count(header.vertCount) * 3, Aligned(sizeof(float) * 3, header.vertCount));
    CopyOut(at, tile.polys, count(header.polyCount), Aligned(sizeof(dtPoly), header.polyCount));
    // Links are stepped over without a copy: Detour builds them itself when the tile is added, so
    // their stored content does not matter, but their space does.
    at += Aligned(sizeof(dtLink), header.maxLinkCount);
    CopyOut(at, tile.details, count(header.detailMeshCount),
            Aligned(sizeof(dtPolyDetail), header.detailMeshCount));
    CopyOut(at, tile.detailVerts, count(header.detailVertCount) * 3,
            Aligned(sizeof(float) * 3, header.detailVertCount));
    CopyOut(at, tile.detailTris, count(header.detailTriCount) * 4, Aligned(4, header.detailTriCount));
    CopyOut(at, tile.bvTree, count(header.bvNodeCount), Aligned(sizeof(dtBVNode), header.bvNodeCount));
    return tile;
}

// Coordinates within the tile's bounds widened by the tile's largest side (detail heights may stray a
// little outside the polygon mesh's bounds; nothing real strays further).
std::optional<std::string> CoordinateProblem(const std::vector<float>& coordinates, const dtMeshHeader& header,
                                             const char* field) {
    // One margin serves all three axes and is at least 1. Sides of 20, 4 and 30 give 30, so on an
    // x axis running from 0 to 20 values from -30 to 50 pass.
    float margin = 1.0f;
    for (int axis = 0; axis < 3; ++axis)
        margin = std::max(margin, header.bmax[axis] - header.bmin[axis]);
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        // The array is flat, so index 7 is vertex 2, axis 1 (y).
        const int axis = static_cast<int>(i % 3);
        const float value = coordinates[i];
        if (!std::isfinite(value) || value < header.bmin[axis] - margin || value > header.bmax[axis] + margin)
            return std::string(field) + "[" + std::to_string(i / 3) + "][" + std::to_string(axis) + "] is " +
                   Number(value) + ", not finite or far outside the tile's bounds";
    }
    return std::nullopt;
}

// Checks polygon p and adds its neighbours to neededLinks, which the caller carries from one
// polygon to the next and compares with the header at the end.
std::optional<std::string> PolygonProblem(const Tile& tile, std::size_t p, int& neededLinks) {
    const dtPoly& poly = tile.polys[p];
    const std::string name = "polys[" + std::to_string(p) + "]";
    // Must come before the loop below: verts and neis have only DT_VERTS_PER_POLYGON entries, and
    // vertCount is used to index both.
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
        return name + ".vertCount is " + std::to_string(poly.vertCount) + ", outside 3.." +
               std::to_string(DT_VERTS_PER_POLYGON);
    if (poly.getType() != DT_POLYTYPE_GROUND)
        return name + ".areaAndtype is not a ground polygon";
    for (int v = 0; v < poly.vertCount; ++v) {
        if (poly.verts[v] >= tile.header.vertCount)
            return name + ".verts[" + std::to_string(v) + "] is " + std::to_string(poly.verts[v]) +
                   ", beyond the " + std::to_string(tile.header.vertCount) + " vertices";
        const unsigned short neighbour = poly.neis[v];
        // Neighbours are numbered from 1, with 0 for none, so a value equal to polyCount is still
        // valid. A value with DT_EXT_LINK set marks an outside edge and is no polygon number.
        if ((neighbour & DT_EXT_LINK) == 0 && neighbour > tile.header.polyCount)
            return name + ".neis[" + std::to_string(v) + "] is " + std::to_string(neighbour) +
                   ", beyond the " + std::to_string(tile.header.polyCount) + " polygons";
        // Outside edges count as well as neighbours within the tile.
        if (neighbour != 0)
            ++neededLinks;
    }
    return std::nullopt;
}

// Checks the detail mesh of polygon p. It uses the polygon's vertCount, so PolygonProblem must
// have accepted the same polygon first.
std::optional<std::string> DetailProblem(const Tile& tile, std::size_t p) {
    const dtPoly& poly = tile.polys[p];
    const dtPolyDetail& detail = tile.details[p];
    const std::string name = "detailMeshes[" + std::to_string(p) + "]";
    if (detail.triCount == 0)
        return name + ".triCount is 0";
    // Widened before adding, because vertBase is a 32-bit unsigned value: 4294967295 plus 1 would
    // wrap to 0 and pass.
    if (static_cast<long long>(detail.vertBase) + detail.vertCount > tile.header.detailVertCount)
        return name + ".vertBase/vertCount run past the " + std::to_string(tile.header.detailVertCount) +
               " detail vertices";
    if (static_cast<long long>(detail.triBase) + detail.triCount > tile.header.detailTriCount)
        return name + ".triBase/triCount run past the " + std::to_string(tile.header.detailTriCount) +
               " detail triangles";
    // Corner indices below the polygon's vertCount mean its own vertices and higher ones its
    // detail vertices. With 4 polygon and 2 detail vertices, 0 to 5 are valid.
    const int vertexLimit = poly.vertCount + detail.vertCount;
    bool boundary = false;
    for (int t = 0; t < detail.triCount; ++t) {
        // With triBase 10, triangle 2 starts at byte 48, its corners are bytes 48 to 50 and its
        // edge flags byte 51. The range check above keeps this inside detailTris.
        const std::size_t at = (static_cast<std::size_t>(detail.triBase) + static_cast<std::size_t>(t)) * 4;
        // One flagged edge anywhere in the detail mesh is enough, so the result is gathered over
        // all its triangles.
        for (int edge = 0; edge < 3; ++edge)
            boundary = boundary || (dtGetDetailTriEdgeFlags(tile.detailTris[at + 3], edge) & DT_DETAIL_EDGE_BOUNDARY) != 0;
        for (int corner = 0; corner < 3; ++corner)
            if (tile.detailTris[at + static_cast<std::size_t>(corner)] >= vertexLimit)
                return "detailTris[" + std::to_string(at / 4) + "][" + std::to_string(corner) + "] is " +
                       std::to_string(tile.detailTris[at + static_cast<std::size_t>(corner)]) + ", beyond the " +
                       std::to_string(vertexLimit) + " vertices of " + name;
    }
    // Detour's closest point on the detail edges starts from the boundary edges; with none it follows a
    // null edge.
    if (!boundary)
        return name + " has no triangle edge flagged as the polygon's boundary";
    return std::nullopt;
}

// Checks one node of the tree, which Detour walks as a flat array: from each node it goes either
// to the next one or ahead by the node's escape distance.
std::optional<std::string> BvNodeProblem(const Tile& tile, std::size_t n) {
    const dtBVNode& node = tile.bvTree[n];
    const std::string name = "bvTree[" + std::to_string(n) + "]";
    for (int axis = 0; axis < 3; ++axis)
        if (node.bmin[axis] > node.bmax[axis])
            return name + ".bmin/bmax[" + std::to_string(axis) + "] is " + std::to_string(node.bmin[axis]) +
                   ".." + std::to_string(node.bmax[axis]) + ", an empty box";
    // Zero or more is a leaf's polygon index. A negative value is an escape distance: node 3 with
    // -4 leads to node 7. Landing exactly on bvNodeCount is allowed, as that ends the walk. The
    // smallest int is refused separately because its negation does not fit in an int.
    if (node.i >= 0) {
        if (node.i >= tile.header.polyCount)
            return name + ".i is " + std::to_string(node.i) + ", beyond the " +
                   std::to_string(tile.header.polyCount) + " polygons";
    } else if (node.i == std::numeric_limits<int>::min() ||
               static_cast<long long>(n) - node.i > tile.header.bvNodeCount) {
        return name + ".i is " + std::to_string(node.i) + ", an escape past the " +
               std::to_string(tile.header.bvNodeCount) + " nodes";
    }
    return std::nullopt;
}

} // namespace

// Runs the checks from the outermost inward and stops at the first problem, since each stage reads
// data that an earlier one has bounded.
std::optional<std::string> NavMeshTileCheck::Problem(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < sizeof(dtMeshHeader))
        return "the tile is " + std::to_string(bytes.size()) + " bytes, shorter than its header";
    dtMeshHeader header;
    // Copied rather than cast, as the bytes need not be aligned for a dtMeshHeader.
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (auto problem = HeaderProblem(header))
        return problem;
    // The match must be exact: a longer tile is refused like a shorter one. From here on Unpack
    // cannot read past the end of the bytes.
    if (const std::size_t expected = ExpectedSize(header); expected != bytes.size())
        return "the tile is " + std::to_string(bytes.size()) + " bytes, but its header's counts make " +
               std::to_string(expected);

    const Tile tile = Unpack(bytes, header);
    if (auto problem = CoordinateProblem(tile.verts, header, "verts"))
        return problem;
    if (auto problem = CoordinateProblem(tile.detailVerts, header, "detailVerts"))
        return problem;
    int neededLinks = 0;
    for (std::size_t p = 0; p < tile.polys.size(); ++p) {
        // Polygon before detail mesh, because DetailProblem relies on the polygon's vertex count.
        if (auto problem = PolygonProblem(tile, p, neededLinks))
            return problem;
        if (auto problem = DetailProblem(tile, p))
            return problem;
    }
    // The total is known only once all polygons have been visited.
    if (neededLinks > header.maxLinkCount)
        return "header.maxLinkCount is " + std::to_string(header.maxLinkCount) + ", fewer than the " +
               std::to_string(neededLinks) + " neighbour links";
    // A tile without tree nodes passes: the loop then has nothing to check.
    for (std::size_t n = 0; n < tile.bvTree.size(); ++n)
        if (auto problem = BvNodeProblem(tile, n))
            return problem;
    return std::nullopt;
}

} // namespace Engine

// Navigation mesh files and tiles. Debian's Detour is not instrumented, so AddressSanitizer cannot see
// it read out of bounds; this harness checks instead that the engine's tile check stands between the
// bytes and Detour: a tile the check refuses is never handed to Detour, and every tile it lets through
// holds, field by field (walked here again through Detour's own view of it), only what Detour can
// follow safely. Accepted tiles are then searched at points in and far around them.
//
// Inputs starting with "KNAV" are whole files (NavMeshData::Load), others raw tiles
// (NavMeshData::FromTileData). With KELMORA_FUZZ_SEEDS set, LLVMFuzzerInitialize writes a few baked
// meshes, both ways, into that folder as seeds.

#include "fuzz/FuzzSupport.h"

#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshTileCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

using namespace Engine;

namespace {

// The area also sets the yaw, 20 degrees per step: area 0 stays aligned with the axes, area 1
// turns by 20 degrees and area 2 by 40, so the seeds also hold slanted edges. The extents go in
// source.size and the transform keeps unit scale.
NavMeshBuildSource Box(Vector3 center, Vector3 size, int area) {
    NavMeshBuildSource source;
    source.transform = Matrix4x4::TRS(center, Quaternion::Euler(0, 20.0f * area, 0), Vector3::One());
    source.size = size;
    source.area = area;
    return source;
}

void WriteSeeds(const std::filesystem::path& folder) {
    // The first box of each bake is a floor whose top lies at y = 0 (centre -0.5, height 1). The
    // second bake stands two obstacles on it; the third adds a platform that does not touch the
    // floor, its top at y = 0.5.
    const std::vector<std::vector<NavMeshBuildSource>> bakes = {
        {Box(Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 0)},
        {Box(Vector3(0, -0.5f, 0), Vector3(20, 1, 20), 0), Box(Vector3(0, 1, 0), Vector3(2, 2, 2), 1),
         Box(Vector3(6, 1, 6), Vector3(1, 2, 4), 1)},
        {Box(Vector3(0, -0.5f, 0), Vector3(8, 1, 8), 0), Box(Vector3(12, 0, 0), Vector3(6, 1, 6), 2)},
    };
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const auto& sources : bakes) {
        // A bake may give no mesh. It is then skipped before index moves on, so the seed numbers
        // stay without gaps.
        const auto data = NavMeshBuilder::BuildNavMeshData(NavMeshBuildSettings{}, sources);
        if (!data)
            continue;
        // Each bake is written twice because the harness has two entrances: the bare tile bytes
        // feed FromTileData, the saved file feeds Load.
        const auto& tile = data->tileData();
        std::ofstream(folder / ("tile" + std::to_string(index) + ".bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
        data->Save(folder / ("file" + std::to_string(index) + ".navmesh"));
        ++index;
    }
}

bool Finite(const float* v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

// Detour's view of an accepted tile, walked without trusting anything.
void ExpectSafeForDetour(const NavMeshData& data) {
    const dtNavMesh& mesh = data.navMesh();
    const dtMeshTile* tile = mesh.getTile(0);
    Fuzz::Expect(tile != nullptr && tile->header != nullptr, "an accepted tile is not in Detour's mesh");
    const dtMeshHeader& h = *tile->header;
    for (int axis = 0; axis < 3; ++axis)
        Fuzz::Expect(std::isfinite(h.bmin[axis]) && std::isfinite(h.bmax[axis]) && h.bmin[axis] < h.bmax[axis] &&
                         std::fabs(h.bmin[axis]) <= 1e7f && std::fabs(h.bmax[axis]) <= 1e7f,
                     "accepted tile bounds are empty, not finite or far out");
    Fuzz::Expect(std::isfinite(h.bvQuantFactor) && h.bvQuantFactor > 0, "accepted bvQuantFactor");
    // Detour stores BV bounds as 16-bit steps from bmin, so extent times factor must fit: a tile
    // 20 wide with a factor of 5 needs 100 steps.
    for (int axis = 0; axis < 3; ++axis)
        Fuzz::Expect((h.bmax[axis] - h.bmin[axis]) * h.bvQuantFactor < 65535.0f, "accepted quantisation overflows");
    for (int v = 0; v < h.vertCount; ++v)
        Fuzz::Expect(Finite(&tile->verts[v * 3]), "accepted vertex not finite");
    for (int v = 0; v < h.detailVertCount; ++v)
        Fuzz::Expect(Finite(&tile->detailVerts[v * 3]), "accepted detail vertex not finite");
    // One detail mesh per polygon is what lets the loop below use p for both arrays.
    Fuzz::Expect(h.polyCount > 0 && h.detailMeshCount == h.polyCount && h.offMeshConCount == 0,
                 "accepted counts");
    for (int p = 0; p < h.polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        // This comes before the vertex loop because verts and neis are fixed arrays of
        // DT_VERTS_PER_POLYGON entries.
        Fuzz::Expect(poly.vertCount >= 3 && poly.vertCount <= DT_VERTS_PER_POLYGON, "accepted polygon size");
        for (int v = 0; v < poly.vertCount; ++v) {
            Fuzz::Expect(poly.verts[v] < h.vertCount, "accepted polygon vertex out of range");
            // A neighbour is a polygon index plus one, with 0 for none, hence <= here: with 5
            // polygons, 5 means polygon 4. With DT_EXT_LINK set the value names a tile side
            // instead and has no such limit.
            Fuzz::Expect((poly.neis[v] & DT_EXT_LINK) != 0 || poly.neis[v] <= h.polyCount,
                         "accepted neighbour out of range");
        }
        const dtPolyDetail& detail = tile->detailMeshes[p];
        Fuzz::Expect(detail.triCount > 0, "accepted detail mesh without triangles");
        Fuzz::Expect(detail.vertBase + detail.vertCount <= static_cast<unsigned>(h.detailVertCount) &&
                         detail.triBase + detail.triCount <= static_cast<unsigned>(h.detailTriCount),
                     "accepted detail ranges out of range");
        bool boundary = false;
        for (int t = 0; t < detail.triCount; ++t) {
            // Four bytes per triangle: three corners, then the edge flags.
            const unsigned char* tri = &tile->detailTris[(detail.triBase + t) * 4];
            for (int c = 0; c < 3; ++c) {
                // Corners below poly.vertCount are the polygon's own vertices, the rest count into
                // its detail vertices. With 4 and 2 of them, 0 to 3 and 4 to 5 are valid and 6 is
                // not.
                Fuzz::Expect(tri[c] < poly.vertCount + detail.vertCount, "accepted detail triangle corner out of range");
                boundary = boundary || (dtGetDetailTriEdgeFlags(tri[3], c) & DT_DETAIL_EDGE_BOUNDARY) != 0;
            }
        }
        // Detour looks for the nearest boundary edge and then reads its end points; with no such
        // edge it would read through null pointers.
        Fuzz::Expect(boundary, "accepted detail mesh without a boundary edge");
        // The body runs before the step expression, so a link is checked before its next is read.
        for (unsigned link = poly.firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            Fuzz::Expect(link < static_cast<unsigned>(h.maxLinkCount), "a link beyond the links");
    }
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const dtBVNode& node = tile->bvTree[n];
        // A leaf holds a polygon index; a negative i is an escape that skips -i nodes. Node 2 with
        // i = -3 goes on at node 5, and landing exactly on bvNodeCount ends the walk. The minimum
        // int is ruled out first, since subtracting it would overflow.
        if (node.i >= 0)
            Fuzz::Expect(node.i < h.polyCount, "accepted BV leaf beyond the polygons");
        else
            Fuzz::Expect(node.i != std::numeric_limits<int>::min() && n - node.i <= h.bvNodeCount,
                         "accepted BV escape beyond the tree");
    }
}

void Search(const std::shared_ptr<NavMeshData>& data) {
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(data);
    const Bounds bounds = data->sourceBounds();
    const float inf = std::numeric_limits<float>::infinity();
    // The far points try float limits: 1e13 still has a finite square, while 3e38 squared
    // overflows to infinity. The last point lies one whole extent past the maximum corner.
    const Vector3 points[] = {bounds.center, bounds.Min(), bounds.Max(), bounds.center + Vector3(1e13f, 0, 0),
                              Vector3(-3e38f, 0, 3e38f), bounds.Max() + bounds.Size()};
    for (const Vector3& point : points) {
        NavMeshHit hit;
        for (float distance : {0.5f, 10.0f, 1e20f, inf})
            (void)NavMesh::SamplePosition(point, hit, distance, NavMesh::AllAreas);
        // Each point serves once as the start of a path and once as its end.
        NavMeshPath path;
        (void)NavMesh::CalculatePath(point, bounds.center, NavMesh::AllAreas, path);
        (void)NavMesh::CalculatePath(bounds.Min(), point, NavMesh::AllAreas, path);
    }
}

} // namespace

// libFuzzer calls this once before the first input, so Fuzz::Start is not repeated for each input
// here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    if (const char* seeds = std::getenv("KELMORA_FUZZ_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<NavMeshData> loaded;
    // The size test keeps memcmp within the input; anything shorter than four bytes is taken as a
    // raw tile.
    if (size >= 4 && std::memcmp(data, "KNAV", 4) == 0) {
        const auto file = Fuzz::Scratch() / "Fuzzed.navmesh";
        Fuzz::WriteFile(file, Fuzz::Text(data, size));
        Fuzz::ExpectCleanRefusal([&] { loaded = NavMeshData::Load(file); });
    } else {
        const std::vector<std::uint8_t> tile(data, data + size);
        // The check is asked on its own first, so its verdict can be compared with what
        // FromTileData does. They must agree both ways: refused means nothing loaded, accepted
        // means a mesh. A refusal by exception leaves loaded null and counts as not loaded.
        const bool refused = NavMeshTileCheck::Problem(tile).has_value();
        Fuzz::ExpectCleanRefusal([&] { loaded = NavMeshData::FromTileData(tile); });
        Fuzz::Expect(refused == (loaded == nullptr), refused ? "a refused tile reached Detour"
                                                             : "a tile the check accepts was not loaded");
    }
    if (!loaded)
        return 0;
    // The walk comes before the search, so a bad field is reported by name before Detour's queries
    // follow it.
    ExpectSafeForDetour(*loaded);
    Fuzz::ExpectCleanRefusal([&] { Search(loaded); });
    return 0;
}

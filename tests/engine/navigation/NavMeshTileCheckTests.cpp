// Damaged tiles that Detour would trust: each must be refused, naming the field, before Detour sees it;
// a refused baked file makes the surface bake its scene instead.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/RegisterNavigationTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

using namespace Engine;
using namespace NavigationTests;

namespace {

// Where each array of a Detour tile starts, from its header's counts.
struct TileLayout {
    // Kept as a copy, so the counts stay those of the tile as it was read, even after a damage
    // overwrites header fields in the bytes.
    dtMeshHeader header;
    std::size_t verts, polys, details, detailVerts, detailTris, bvTree;

    // Walks the arrays in the order Detour stores them, adding each one's padded size to the
    // previous start. The tile must hold at least a whole header, since the first copy has no size
    // check.
    explicit TileLayout(const std::vector<std::uint8_t>& tile) {
        std::memcpy(&header, tile.data(), sizeof(header));
        // Detour pads each array to a multiple of 4 bytes, so 10 bytes take up 12. Leaving out the
        // padding would shift every later offset.
        const auto aligned = [](std::size_t size, int count) {
            return static_cast<std::size_t>(dtAlign4(static_cast<int>(size) * count));
        };
        verts = aligned(sizeof(dtMeshHeader), 1);
        polys = verts + aligned(sizeof(float) * 3, header.vertCount);
        // The link array sits between the polygons and the detail meshes. No damage touches it, so
        // its size is added without keeping an offset for it.
        details = polys + aligned(sizeof(dtPoly), header.polyCount) + aligned(sizeof(dtLink), header.maxLinkCount);
        detailVerts = details + aligned(sizeof(dtPolyDetail), header.detailMeshCount);
        detailTris = detailVerts + aligned(sizeof(float) * 3, header.detailVertCount);
        // A detail triangle is 4 bytes: three vertex indexes and one byte of edge flags.
        bvTree = detailTris + aligned(4, header.detailTriCount);
    }
};

// Copies bytes instead of casting a pointer, because an offset into a byte vector need not be
// aligned for T. T must be trivially copyable, and the caller must keep the offset within the
// tile.
template <class T>
T Get(const std::vector<std::uint8_t>& tile, std::size_t at) {
    T value;
    std::memcpy(&value, tile.data() + at, sizeof(T));
    return value;
}

// Writes sizeof(T) bytes, so the type of the value must match the field's. A double literal aimed
// at a float field would also overwrite the four bytes after it.
template <class T>
void Set(std::vector<std::uint8_t>& tile, std::size_t at, const T& value) {
    std::memcpy(tile.data() + at, &value, sizeof(T));
}

// The first BV node whose index is a leaf (or, with `escape`, an escape).
std::size_t FindNode(const std::vector<std::uint8_t>& tile, const TileLayout& layout, bool escape) {
    for (int n = 0; n < layout.header.bvNodeCount; ++n) {
        const std::size_t at = layout.bvTree + sizeof(dtBVNode) * static_cast<std::size_t>(n);
        // In Detour's tree a node index of zero or more is a leaf's polygon, while a negative one
        // tells how many nodes to skip when the node's box is missed.
        if ((Get<dtBVNode>(tile, at).i < 0) == escape)
            return at;
    }
    ADD_FAILURE() << "no such BV node";
    // The failure is already recorded. The tree's start is returned so that the caller still has
    // an offset to work with.
    return layout.bvTree;
}

// The obstacle cuts a hole in the floor, which forces the mesh into several polygons and gives the
// tree inner nodes as well as leaves. A failed bake gives an empty vector, which must be checked
// before a TileLayout is built from it.
std::vector<std::uint8_t> ArenaTile() {
    const auto baked = Bake({Floor(20, 20), Obstacle(Vector3(0, 0, 0), Vector3(2, 2, 2))});
    return baked ? baked->tileData() : std::vector<std::uint8_t>();
}

struct Damage {
    const char* field; // part of the refusal
    // Receives a copy of the good tile together with the layout taken from it, and changes the
    // bytes in place.
    std::function<void(std::vector<std::uint8_t>&, const TileLayout&)> apply;
};

// Each entry pairs a way of breaking a tile with the text its refusal must contain. The first
// entry is also used on its own, by the file test that expects the message to mention a node's
// index, so it has to stay first.
std::vector<Damage> Damages() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The header is at the start of the tile, so an offset within the struct is also an offset
    // within the bytes. Array elements are reached by adding floats: bmin plus one float is
    // bmin[1], and bmax plus two is bmax[2]. The value keeps the type it is passed with, which
    // decides how many bytes are written.
    const auto headerField = [](std::size_t offset, auto value) {
        return [offset, value](std::vector<std::uint8_t>& tile, const TileLayout&) { Set(tile, offset, value); };
    };
    return {
        {"bvTree[", // a leaf past the polygons: out-of-bounds read under SamplePosition
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtBVNode node = Get<dtBVNode>(tile, FindNode(tile, layout, false));
             // Valid leaf indexes run from 0 to polyCount - 1. With 8 polygons this stores 11,
             // still a leaf by its sign but pointing past the array.
             node.i = layout.header.polyCount + 3;
             Set(tile, FindNode(tile, layout, false), node);
         }},
        {"bvTree[", // an escape out of the tree
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             const std::size_t at = FindNode(tile, layout, true);
             dtBVNode node = Get<dtBVNode>(tile, at);
             // A traversal moves forward by the negated index. With 15 nodes this stores -17, so
             // even a skip from node 0 lands on 17, past the normal end at 15.
             node.i = -(layout.header.bvNodeCount + 2);
             Set(tile, at, node);
         }},
        {"bvTree[", // an empty box
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtBVNode node = Get<dtBVNode>(tile, layout.bvTree);
             node.bmin[0] = static_cast<unsigned short>(node.bmax[0] + 1);
             Set(tile, layout.bvTree, node);
         }},
        {"detailMeshes[0].triCount", // null dereference on the detail edges
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtPolyDetail detail = Get<dtPolyDetail>(tile, layout.details);
             detail.triCount = 0;
             Set(tile, layout.details, detail);
         }},
        {"detailMeshes[0].triBase",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtPolyDetail detail = Get<dtPolyDetail>(tile, layout.details);
             // The first index past the array, so the very first triangle of the range is already
             // outside.
             detail.triBase = static_cast<unsigned int>(layout.header.detailTriCount);
             Set(tile, layout.details, detail);
         }},
        {"detailMeshes[0] has no triangle edge flagged", // a null edge in the closest-point step
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             const dtPolyDetail detail = Get<dtPolyDetail>(tile, layout.details);
             // The flags are the fourth byte of a triangle, so with a base of 0 triangle 1 has
             // them at byte 7. All of the polygon's triangles are cleared, because a single
             // flagged edge left over would make the tile acceptable in this respect.
             for (unsigned t = 0; t < detail.triCount; ++t)
                 tile[layout.detailTris + (detail.triBase + t) * 4 + 3] = 0;
         }},
        {"detailTris[0][1]",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             // A triangle's vertex index counts first through the polygon's own vertices and then
             // through its detail vertices, so it must be below the sum of both counts.
             tile[layout.detailTris + 1] = 250;
         }},
        {"verts[0][0]", // NaN: a path search that never ends
         [nan](std::vector<std::uint8_t>& tile, const TileLayout& layout) { Set(tile, layout.verts, nan); }},
        {"verts[1][2]",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             // Vertex 1, component 2 is float 1 * 3 + 2 = 5. The value is finite, so a check for
             // NaN and infinity alone would let it through.
             Set(tile, layout.verts + 5 * sizeof(float), 1e30f);
         }},
        {"polys[0].verts[1]",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtPoly poly = Get<dtPoly>(tile, layout.polys);
             poly.verts[1] = static_cast<unsigned short>(layout.header.vertCount);
             Set(tile, layout.polys, poly);
         }},
        {"polys[0].neis[0]",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtPoly poly = Get<dtPoly>(tile, layout.polys);
             // Neighbours are stored one higher than their polygon index, with 0 for none. A value
             // of polyCount is therefore still valid, and polyCount + 1 is the first that is not.
             poly.neis[0] = static_cast<unsigned short>(layout.header.polyCount + 1);
             Set(tile, layout.polys, poly);
         }},
        {"polys[0].vertCount",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             dtPoly poly = Get<dtPoly>(tile, layout.polys);
             // A Detour polygon has room for 6 vertices, so a count of 7 would read beyond its
             // vertex array.
             poly.vertCount = 7;
             Set(tile, layout.polys, poly);
         }},
        // bmin.x == bmax.x: a division by zero and a float-to-int overflow in the tile location.
        {"header.bmin/bmax[0]",
         [](std::vector<std::uint8_t>& tile, const TileLayout& layout) {
             Set(tile, offsetof(dtMeshHeader, bmax), layout.header.bmin[0]);
         }},
        {"header.bmin/bmax[1]", headerField(offsetof(dtMeshHeader, bmin) + sizeof(float), nan)},
        {"header.bmin/bmax[2]", headerField(offsetof(dtMeshHeader, bmax) + 2 * sizeof(float), 5e7f)},
        // A float-to-unsigned-short overflow when queries are quantised.
        {"header.bvQuantFactor", headerField(offsetof(dtMeshHeader, bvQuantFactor), 1e30f)},
        {"header.bvQuantFactor", headerField(offsetof(dtMeshHeader, bvQuantFactor), 0.0f)},
        {"header.walkableClimb", headerField(offsetof(dtMeshHeader, walkableClimb), nan)},
        {"header.x/y/layer", headerField(offsetof(dtMeshHeader, x), 3)},
        {"header.offMeshConCount", headerField(offsetof(dtMeshHeader, offMeshConCount), 1)},
        {"header.polyCount", headerField(offsetof(dtMeshHeader, polyCount), -1)},
    };
}

TEST(NavMeshTileCheck, EveryFieldDetourTrustsIsCheckedAndNamed) {
    const std::vector<std::uint8_t> good = ArenaTile();
    ASSERT_FALSE(good.empty());
    const TileLayout layout(good);
    // The damages need both leaf and inner nodes and a polygon with neighbours, so a bake that
    // came out too simple stops the test here.
    ASSERT_GT(layout.header.polyCount, 3);
    ASSERT_GT(layout.header.bvNodeCount, 3);
    // The undamaged tile has to pass first. Otherwise the refusals below could come from something
    // other than the damage.
    EXPECT_NO_THROW((void)NavMeshData::FromTileData(good));

    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.field);
        // A fresh copy each time keeps the damages apart, and the layout of the good tile fits
        // every copy.
        std::vector<std::uint8_t> tile = good;
        damage.apply(tile, layout);
        try {
            (void)NavMeshData::FromTileData(tile);
            // Does not end the test, so the remaining damages are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentException& refused) {
            EXPECT_NE(refused.Message().find(damage.field), std::string::npos) << refused.Message();
        }
    }
}

// Mixes in one byte at a time, with the multiplication wrapping at 64 bits, so the order of the
// bytes counts. The start value and the multiplier must agree with what the loader computes, or
// the file would be refused for its checksum before any field is looked at.
std::uint64_t Checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A navigation mesh file around `tile` with a correct header and checksum, as a damaged disk or a
// careless tool could leave it.
void WriteMeshFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& tile) {
    // Opening an output stream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the platform from translating bytes that look like line ends, which would
    // break both the length and the checksum.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::uint32_t version = 1;
    const std::uint64_t length = tile.size();
    const std::uint64_t checksum = Checksum(tile);
    // The parts are written one by one, so no struct padding gets in: 4 bytes of tag, 4 of
    // version, 8 of length and 8 of checksum, with the tile starting at byte 24. Numbers go out in
    // the machine's own byte order.
    out.write("KNAV", 4);
    out.write(reinterpret_cast<const char*>(&version), sizeof(version));
    out.write(reinterpret_cast<const char*>(&length), sizeof(length));
    out.write(reinterpret_cast<const char*>(&checksum), sizeof(checksum));
    out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
}

TEST(NavMeshTileCheck, AFileWithAGoodChecksumButAFieldOutOfRangeIsRefusedNamingFileAndField) {
    TempFolder folder;
    std::vector<std::uint8_t> tile = ArenaTile();
    ASSERT_FALSE(tile.empty());
    // The damage is done before WriteMeshFile computes the checksum, so the checksum matches and
    // only the field check can refuse the file.
    Damages()[0].apply(tile, TileLayout(tile));
    const auto file = folder.Path() / "Leaf.navmesh";
    WriteMeshFile(file, tile);
    try {
        (void)NavMeshData::Load(file);
        FAIL() << "accepted";
    } catch (const IOException& refused) {
        EXPECT_NE(refused.Message().find(file.string()), std::string::npos) << refused.Message();
        EXPECT_NE(refused.Message().find(".i is"), std::string::npos) << refused.Message();
    }
}

TEST(NavMeshTileCheck, ASurfaceWhoseBakedFileIsRefusedBakesItsScene) {
    EngineRuntime runtime;
    TempFolder folder;
    // The scene names its components by type string, so both sets of types must be registered
    // before it is loaded.
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    auto database = std::make_shared<AssetDatabase>(folder.Path());
    SceneManager::AddSceneSource(std::make_shared<AssetSceneSource>(database));
    // The main database is shared by the whole process. It is put back at the end, as is the log,
    // so that later tests do not see this one's folder.
    const auto previousMain = AssetDatabase::Main();
    AssetDatabase::SetMain(database);
    auto log = LogCapture::Install();

    // The file's tile is a floor far away, with a NaN vertex; the scene's ground is round the origin.
    std::vector<std::uint8_t> tile = Bake({Floor(6, 6, 40, 0)})->tileData();
    Set(tile, TileLayout(tile).verts, std::numeric_limits<float>::quiet_NaN());
    WriteMeshFile(folder.Path() / "NavMeshes" / "Nan.navmesh", tile);
    // The ground box is 1 high and centred at y = -0.5, so its top is at y = 0. It is a child of
    // the object with the surface.
    folder.Write("Scenes/Nan.scene.json", R"({"objects": [
      {"id": 1, "name": "Arena",
       "components": [{"type": "Engine.NavMeshSurface", "fields": {"bakedData": "NavMeshes/Nan.navmesh"}}]},
      {"id": 2, "name": "Ground", "parent": 1, "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "Engine.BoxCollider", "fields": {"size": [20, 1, 20]}}]}]})");
    SceneManager::LoadSceneNow("Nan", LoadSceneMode::Single);

    EXPECT_TRUE(log->Contains(LogType::Error, "NavMeshes/Nan.navmesh"));
    EXPECT_TRUE(log->Contains(LogType::Error, "verts[0][0]"));
    NavMeshHit hit;
    // A hit at the origin shows that the scene was baked in place of the file, and the miss at x =
    // 40 shows that nothing of the file's tile was added.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 0.2f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(40, 0, 0), hit, 0.2f, NavMesh::AllAreas));
    log->Uninstall();
    AssetDatabase::SetMain(previousMain);
}

TEST(NavMeshQueries, PointsFarBeyondTheMeshAreCutToItsSurroundings) {
    EngineRuntime runtime;
    NavMeshDataInstance instance = BakeAndAdd({Floor(10, 10)});
    const float far = 1.3e13f;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(far, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    // A search distance of 1e12 is huge but still short of the 1.3e13 to the mesh, so cutting the
    // point down to the mesh's surroundings must not turn this into a hit.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, -far), hit, 1e12f, NavMesh::AllAreas));
    // Within reach the nearest point is on the mesh's edge.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(far, 0, 0), hit, 1e14f, NavMesh::AllAreas));
    // The floor ends at x = 5 and the walkable part about one radius before it, near 4.5.
    EXPECT_LE(hit.position().x, 5.01f);
    EXPECT_GE(hit.position().x, 4.0f);
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, std::numeric_limits<float>::max(),
                                        NavMesh::AllAreas));

    // Beyond 1e15 Detour's squared distances overflow and its closest-point step dereferences null.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-3e38f, 0, 3e38f), hit, inf, NavMesh::AllAreas));
    // The square of 2e19 is 4e38, more than the largest float of about 3.4e38. The 9e14 below
    // squares to 8.1e29, which still fits.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(2e19f, 0, 0), hit, inf, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(9e14f, 0, 0), hit, inf, NavMesh::AllAreas));

    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(far, 0, far), Vector3(0, 0, 0), NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(-far, far, 0), NavMesh::AllAreas, path));
    // An ordinary path on the same mesh still works after the refused ones.
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-4, 0, -4), Vector3(4, 0, 4), NavMesh::AllAreas, path));
}

} // namespace

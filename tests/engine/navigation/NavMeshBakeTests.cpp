/*
 * Checks what the mesh builder makes of boxes and how baked data survives being written out and
 * read back. The bake tests add a mesh to the world and probe it with nearest-point queries,
 * choosing points and search radii so that a hit or a miss settles where the walkable area ends.
 * The remaining tests pass bad settings, bad geometry, damaged files and damaged tile bytes, and
 * expect an exception rather than a mesh. Tests that query the world create a runtime first, while
 * those that just bake or load do without one.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

using namespace Engine;
using namespace NavigationTests;

namespace {

// Tells whether there is mesh within the given distance of the point. The distance matters most
// for expected misses: it has to be shorter than the way to the nearest mesh.
bool Found(const Vector3& point, float maxDistance) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(point, hit, maxDistance, NavMesh::AllAreas);
}

TEST(NavMeshBuilder, NothingWalkableBakesNoMesh) {
    const NavMeshBuildSettings settings;
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {}), nullptr);
    // An obstacle by itself offers no ground, not even on its top.
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {Obstacle(Vector3(0, 0, 0), Vector3(5, 1, 5))}),
              nullptr);
    // Ground narrower than two agent radii erodes away.
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {Floor(0.6f, 10)}), nullptr);
}

TEST(NavMeshBuilder, SlopesSteeperThanTheAgentSlopeAreNotWalkable) {
    EngineRuntime runtime;
    const NavMeshBuildSettings settings; // 45 degrees
    const Vector3 plate(10, 0.2f, 10);
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(
                  settings, {Box(Vector3(0, 0, 0), plate, 0, Quaternion::Euler(60, 0, 0))}),
              nullptr);
    const Quaternion tilt = Quaternion::Euler(30, 0, 0);
    NavMeshDataInstance ramp = BakeAndAdd({Box(Vector3(0, 0, 0), plate, 0, tilt)});
    // The ramp's top plane, 0.1 out along its normal from the origin, at z = -2.
    const Vector3 normal = tilt * Vector3::Up();
    // Points on that plane satisfy normal.y * y + normal.z * z = 0.1 (normal.x is zero for a tilt
    // about x). Putting in z = -2 and solving for y gives this line. With a normal of (0, 0.866,
    // 0.5) y is about 1.27.
    const float y = (0.1f + 2.0f * normal.z) / normal.y;
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, y + 0.3f, -2), hit, 0.5f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position().y, y, 0.15f);
    EXPECT_NEAR(Vector3::Angle(hit.normal(), Vector3::Up()), 30.0f, 3.0f);
}

TEST(NavMeshBuilder, TurnedAndScaledBoxesBakeWhereTheyStand) {
    EngineRuntime runtime;
    // The height of 1 centred at -0.5 puts the top face at y = 0, the height at which the queries
    // below are made.
    NavMeshBuildSource diamond = Box(Vector3(20, -0.5f, 0), Vector3(4, 1, 4), 0, Quaternion::Euler(0, 45, 0));
    // Scaled by 2 along x: 8 wide.
    diamond.transform =
        diamond.transform * Matrix4x4::TRS(Vector3(0, 0, 0), Quaternion::Identity(), Vector3(2, 1, 1));
    // The scale was multiplied on the right, so it applies along the box's own x axis before the
    // turn. On the left it would stretch the turned box along world x.
    NavMeshDataInstance mesh = BakeAndAdd({diamond});
    // Along the box's long axis (45 degrees between +x and -z) the mesh reaches about 4 - 0.5 from the
    // centre.
    const Vector3 longAxis = Quaternion::Euler(0, 45, 0) * Vector3(1, 0, 0);
    EXPECT_TRUE(Found(Vector3(20, 0, 0) + longAxis * 3.2f, 0.2f));
    // The search reaches back to 4.2 - 0.3 = 3.9, still beyond the mesh's end at about 3.5. The
    // probe at 3.2 lies inside it.
    EXPECT_FALSE(Found(Vector3(20, 0, 0) + longAxis * 4.2f, 0.3f));
    // Across it only about 2 - 0.5.
    const Vector3 shortAxis = Quaternion::Euler(0, 45, 0) * Vector3(0, 0, 1);
    EXPECT_TRUE(Found(Vector3(20, 0, 0) + shortAxis * 1.2f, 0.2f));
    EXPECT_FALSE(Found(Vector3(20, 0, 0) + shortAxis * 2.2f, 0.3f));
}

TEST(NavMeshBuilder, ALowCeilingLeavesNoRoomToWalk) {
    EngineRuntime runtime;
    // A slab 1 above the floor (agents are 2 tall) over the floor's +x half; the slab's top is walkable.
    NavMeshDataInstance mesh = BakeAndAdd({Floor(20, 20), Box(Vector3(5, 1.25f, 0), Vector3(10, 0.5f, 20))});
    EXPECT_TRUE(Found(Vector3(-5, 0, 0), 0.2f));
    // The slab fills y from 1 to 1.5. Its walkable top is 1.5 from this point and the open half of
    // the floor about 5, so a radius of 0.9 can reach neither.
    EXPECT_FALSE(Found(Vector3(5, 0, 0), 0.9f));
    EXPECT_TRUE(Found(Vector3(5, 1.5f, 0), 0.2f));
}

TEST(NavMeshBuilder, RejectsBadInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        NavMeshBuildSettings settings;
        std::vector<NavMeshBuildSource> sources;
    };
    // Every settings object below changes one field and keeps the defaults elsewhere, so a
    // rejection can be traced to that field.
    NavMeshBuildSettings zeroVoxel;
    zeroVoxel.voxelSize = 0.0f;
    NavMeshBuildSettings nanRadius;
    nanRadius.agentRadius = nan;
    NavMeshBuildSettings flatAgent;
    flatAgent.agentHeight = 0.0f;
    NavMeshBuildSettings vertical;
    vertical.agentSlope = 90.0f;
    NavMeshBuildSettings fine;
    // A floor of 1000 at this voxel size would need 100,000 cells along each side.
    fine.voxelSize = 0.01f;
    NavMeshBuildSettings coarse;
    // Larger than the 1 x 1 box it is paired with in the table.
    coarse.voxelSize = 2.2f;
    NavMeshBuildSettings giant;
    giant.agentHeight = 1e30f;
    NavMeshBuildSettings hugeRegions;
    hugeRegions.minRegionArea = 1e12f;
    const Case cases[] = {
        {"zero voxel size", zeroVoxel, {Floor(10, 10)}},
        {"NaN agent radius", nanRadius, {Floor(10, 10)}},
        {"zero agent height", flatAgent, {Floor(10, 10)}},
        {"vertical slope", vertical, {Floor(10, 10)}},
        {"agent height 1e30", giant, {Floor(10, 10)}},
        {"minimum region area 1e12", hugeRegions, {Floor(10, 10)}},
        {"negative size", {}, {Box(Vector3(0, 0, 0), Vector3(-1, 1, 1))}},
        {"NaN size", {}, {Box(Vector3(0, 0, 0), Vector3(1, nan, 1))}},
        {"NaN placement", {}, {Box(Vector3(nan, 0, 0), Vector3(1, 1, 1))}},
        {"negative area", {}, {Box(Vector3(0, 0, 0), Vector3(1, 1, 1), -1)}},
        {"area 16", {}, {Box(Vector3(0, 0, 0), Vector3(1, 1, 1), 16)}},
        {"a grid too large for one tile", fine, {Floor(1000, 1000)}},
        // Recast would make a grid 0 columns wide and write before its span array.
        {"a box smaller than one voxel", coarse, {Box(Vector3(0, 0, 0), Vector3(1, 0.1f, 1))}},
        // The grid size would overflow an int before any size check.
        {"an obstacle 1e23 wide", {}, {Floor(10, 10), Obstacle(Vector3(0, 0, 0), Vector3(1e23f, 1, 1))}},
        {"a floor far out", {}, {Floor(10, 10, 3e7f, 0)}},
    };
    // The exception may also be of a type derived from ArgumentException, since EXPECT_THROW
    // catches by reference.
    for (const Case& c : cases)
        EXPECT_THROW((void)NavMeshBuilder::BuildNavMeshData(c.settings, c.sources), ArgumentException)
            << c.what;
}

TEST(NavMeshData, SavedMeshLoadsAndAnswersTheSame) {
    EngineRuntime runtime;
    TempFolder folder;
    const auto baked = Bake({Floor(20, 20), Obstacle(Vector3(0, 0, 0), Vector3(2, 2, 2))});
    ASSERT_NE(baked, nullptr);
    const auto file = folder.Path() / "Arena.navmesh";
    baked->Save(file);
    const auto loaded = NavMeshData::Load(file);
    // Tile data is compared whole, so saving and loading may not alter any of it.
    EXPECT_EQ(loaded->tileData(), baked->tileData());
    EXPECT_EQ(loaded->polygonCount(), baked->polygonCount());
    EXPECT_EQ(loaded->sourceBounds(), baked->sourceBounds());

    NavMeshDataInstance instance = NavMesh::AddNavMeshData(loaded);
    // The block reaches 1 from the centre and the mesh keeps its distance beyond that, so nothing
    // lies within 1 of the origin. The hole shows that the loaded mesh, the one added here,
    // answers the query.
    EXPECT_FALSE(Found(Vector3(0, 0, 0), 1.0f));
    EXPECT_TRUE(Found(Vector3(5, 0, 5), 0.2f));
}

std::vector<char> ReadAll(const std::filesystem::path& file) {
    // Binary mode matters here and in the writer: newline translation would change the bytes on
    // some platforms.
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
    // The cases share one file name, so truncating keeps the tail of a longer earlier case out of
    // a shorter one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(NavMeshData, DamagedFilesAreRejected) {
    TempFolder folder;
    const auto baked = Bake({Floor(10, 10)});
    ASSERT_NE(baked, nullptr);
    const auto good = folder.Path() / "good.navmesh";
    baked->Save(good);
    const std::vector<char> bytes = ReadAll(good);
    // Guards the fixed offsets used below and makes sure that the middle byte and the last ten
    // exist.
    ASSERT_GT(bytes.size(), 200u);

    EXPECT_THROW((void)NavMeshData::Load(folder.Path() / "missing.navmesh"), FileNotFoundException);

    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<char> flipped = bytes;
    // XOR with a non-zero value is certain to change the byte, whatever it held.
    flipped[bytes.size() / 2] ^= 0x5A;
    std::vector<char> otherMagic = bytes;
    otherMagic[0] = 'X';
    std::vector<char> otherVersion = bytes;
    otherVersion[4] = 9;
    std::vector<char> longer = bytes;
    longer.push_back('!');
    const Case cases[] = {
        {"empty", {}},
        {"truncated", std::vector<char>(bytes.begin(), bytes.end() - 10)},
        {"one byte changed", flipped},
        {"another magic", otherMagic},
        {"another version", otherVersion},
        {"trailing bytes", longer},
    };
    for (const Case& c : cases) {
        const auto file = folder.Path() / "bad.navmesh";
        WriteAll(file, c.bytes);
        EXPECT_THROW((void)NavMeshData::Load(file), IOException) << c.what;
    }
}

TEST(NavMeshData, TileBytesAreCheckedBeforeDetourSeesThem) {
    const auto baked = Bake({Floor(10, 10)});
    ASSERT_NE(baked, nullptr);
    std::vector<std::uint8_t> truncated = baked->tileData();
    // Works on a copy, so the baked data stays whole for the comparisons further down.
    truncated.resize(truncated.size() - 4);
    EXPECT_THROW((void)NavMeshData::FromTileData(truncated), ArgumentException);
    EXPECT_THROW((void)NavMeshData::FromTileData({}), ArgumentException);
    // Has the same length as real tile data, so a check of the size alone could not reject it.
    std::vector<std::uint8_t> noise(baked->tileData().size(), 0x41);
    EXPECT_THROW((void)NavMeshData::FromTileData(noise), ArgumentException);
    // The untouched bytes pass, which ties the rejections above to the damage.
    EXPECT_NO_THROW((void)NavMeshData::FromTileData(baked->tileData()));
}

} // namespace

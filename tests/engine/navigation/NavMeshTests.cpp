/*
 * Checks the static NavMesh queries, and the lifetime of added meshes, against small baked scenes
 * whose answers follow from plain geometry. The scene tests start an EngineRuntime, bake boxes
 * with BakeAndAdd, and then ask SamplePosition or CalculatePath for points and paths whose place
 * can be worked out from box sizes and an agent radius of 0.5. The navigation world is shared
 * state behind those static functions. The NavMeshDataInstance a test holds is its handle on that
 * state, and the mesh leaves the world when the handle is removed, disposed or assigned over.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;
using namespace NavigationTests;

namespace {

// Recast bakes on a voxel grid (0.2 across by default): edges are exact to about a voxel. Ground at
// y = 0 comes out exact.
constexpr float Voxel = 0.2f;
constexpr float VoxelHeight = 1e-4f;

// A failed query must overwrite the whole hit, not just return false: infinite position and
// distance, and an empty mask. Callers can therefore reuse one NavMeshHit without stale results
// showing through.
void ExpectNotFound(const NavMeshHit& hit) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(hit.hit());
    EXPECT_EQ(hit.position().x, inf);
    EXPECT_EQ(hit.position().y, inf);
    EXPECT_EQ(hit.position().z, inf);
    EXPECT_EQ(hit.distance(), inf);
    EXPECT_EQ(hit.mask(), 0);
}

// Member order matters: the runtime is built before the mesh is added to its world, and is
// destroyed after the mesh handle. GoogleTest makes a new fixture for each test, so no mesh is
// carried from one to the next.
class FlatArena : public ::testing::Test {
protected:
    EngineRuntime runtime;
    NavMeshDataInstance mesh = BakeAndAdd({Floor(20, 20)});
};

TEST_F(FlatArena, SamplePositionFindsOnlyWithinTheDistance) {
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
    };
    // The surface is at y = 0, so a point at height 1 is missed within 0.5 and found within 2, and
    // the same holds from below. The point (3, 0, -4) lies on the surface and needs almost no
    // distance.
    const Case cases[] = {
        {{0, 1, 0}, 0.5f, false},  {{0, 1, 0}, 2.0f, true},  {{3, 0, -4}, 0.1f, true},
        {{0, -1, 0}, 0.5f, false}, {{0, -1, 0}, 1.5f, true}, {{0, 30, 0}, 10.0f, false},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas), c.found)
            << c.point.ToString() << " within " << c.maxDistance;
        EXPECT_EQ(hit.hit(), c.found);
        if (!c.found) {
            ExpectNotFound(hit);
            // The checks below compare finite coordinates, which a miss does not have.
            continue;
        }
        // These points are straight above or below the floor, so the nearest mesh point keeps
        // their x and z and only y changes.
        EXPECT_NEAR(hit.position().x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit.position().z, c.point.z, 1e-3f);
        EXPECT_NEAR(hit.position().y, 0.0f, VoxelHeight);
        EXPECT_NEAR(hit.distance(), Vector3::Distance(hit.position(), c.point), 1e-4f);
        EXPECT_LE(hit.distance(), c.maxDistance);
        // The hit's mask is a single bit, 1 shifted by the area index, in the same form as the
        // mask passed in.
        EXPECT_EQ(hit.mask(), 1 << NavMesh::WalkableArea);
        EXPECT_GT(hit.normal().y, 0.99f);
    }
}

TEST_F(FlatArena, SamplePositionMeasuresStraightLineDistanceNotTheSearchBox) {
    // Beside the mesh's edge and above it: inside a box of half-size 1, but about 1.13 away.
    const Vector3 edge = NearestOnMesh(Vector3(50, 0, 0));
    EXPECT_NEAR(edge.x, 10.0f - 0.5f, Voxel); // the floor's edge less the agent radius
    // Each axis is off by 0.8, which a box of half-size 1 would accept, but the straight line is
    // sqrt(0.64 + 0.64), about 1.13. So 1.0 must miss and 1.2 must find.
    const Vector3 beside = edge + Vector3(0.8f, 0.8f, 0.0f);
    const float distance = Vector3::Distance(edge, beside);

    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(beside, hit, 1.0f, NavMesh::AllAreas));
    ExpectNotFound(hit);
    ASSERT_TRUE(NavMesh::SamplePosition(beside, hit, 1.2f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.distance(), distance, 0.02f);
    EXPECT_NEAR(hit.position().x, edge.x, 0.02f);
}

TEST_F(FlatArena, SamplePositionRejectsBadArguments) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, -1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, nan, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(nan, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    // An unbounded distance does not excuse a point that is not finite. The same distance with a
    // finite point is accepted below.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(inf, 0, 0), hit, inf, NavMesh::AllAreas));
    ExpectNotFound(hit);
    // An unbounded distance searches the whole mesh.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(500, 500, 500), hit, inf, NavMesh::AllAreas));
    // The nearest point to a far diagonal position is the mesh's corner: half of 20, less the
    // radius of 0.5, on both axes.
    EXPECT_NEAR(hit.position().x, 9.5f, Voxel);
    EXPECT_NEAR(hit.position().z, 9.5f, Voxel);
}

// The floor's polygons carry only the walkable area, so the jump bit filters them all out even
// though the point lies right on the mesh.
TEST_F(FlatArena, AMaskWithoutTheMeshAreaFindsNothing) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 5.0f, 1 << NavMesh::JumpArea));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 5.0f, 1 << NavMesh::WalkableArea));
}

TEST(NavMesh, WithoutAMeshNothingIsFound) {
    EngineRuntime runtime;
    NavMeshHit hit;
    // Set beforehand so that the test fails if a query without a mesh returns early and leaves the
    // hit untouched.
    hit.SetHit(true);
    EXPECT_EQ(NavMesh::activeData(), nullptr);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 100.0f, NavMesh::AllAreas));
    ExpectNotFound(hit);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(1, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST(NavMesh, AnObstacleCutsAHoleKeptOneAgentRadiusClear) {
    EngineRuntime runtime;
    // The obstacle reaches 1 from the centre and the radius adds 0.5, so the hole's edge is 1.5
    // away: out of reach at 1.0, in reach at 3.0. From the top at y = 2 that edge is 2.5 away, so
    // a hit within 1.4 could only be on the top itself.
    NavMeshDataInstance mesh = BakeAndAdd({Floor(20, 20), Obstacle(Vector3(0, 0, 0), Vector3(2, 2, 2))});
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 3.0f, NavMesh::AllAreas));
    // Half the obstacle plus the agent radius.
    EXPECT_NEAR(hit.distance(), 1.5f, Voxel + 0.05f);
    // Nothing is walkable on the obstacle's top either.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 2, 0), hit, 1.4f, NavMesh::AllAreas));
    // Away from the obstacle the floor is whole.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(5, 0, 5), hit, 0.2f, NavMesh::AllAreas));
}

TEST(NavMesh, AreasOfTheSourcesReachThePolygons) {
    EngineRuntime runtime;
    // The floors cover x from -15 to -5 and from 5 to 15, both with their tops at y = 0. With area
    // 3 masked out, the search from x = 10 must cross the gap to about x = -5.5, which 50 allows.
    NavMeshDataInstance mesh =
        BakeAndAdd({Floor(10, 10, -10, 0), Box(Vector3(10, -0.5f, 0), Vector3(10, 1, 10), 3)});
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(10, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask(), 1 << 3);
    // Area 3 excluded: the nearest walkable point is on the other floor.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(10, 0, 0), hit, 50.0f, 1 << NavMesh::WalkableArea));
    EXPECT_EQ(hit.mask(), 1 << NavMesh::WalkableArea);
    EXPECT_LT(hit.position().x, -4.0f);
}

TEST(NavMesh, CalculatePathGoesAroundAWall) {
    EngineRuntime runtime;
    // A wall across the middle with a gap at its +z end.
    NavMeshDataInstance mesh = BakeAndAdd({Floor(20, 20), Obstacle(Vector3(0, 0, -2), Vector3(1, 2, 16))});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start, at least one turn, and end: two corners would mean a straight line through the wall.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -5.0f, 1e-3f);
    EXPECT_NEAR(path.corners().back().x, 5.0f, 1e-3f);
    float farthestZ = -100.0f;
    for (const Vector3& corner : path.corners())
        farthestZ = std::max(farthestZ, corner.z);
    EXPECT_GT(farthestZ, 6.0f + 0.5f - Voxel); // round the wall's end, one radius clear
    // Going from (-5, 0) to the wall's end near (0, 6) and on to (5, 0) takes two legs of about
    // 7.81, so about 15.6, with 0.5 allowed for voxel error.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(25.0f + 36.0f) - 0.5f);
}

TEST(NavMesh, CalculatePathToAnotherIslandIsPartial) {
    EngineRuntime runtime;
    NavMeshDataInstance mesh = BakeAndAdd({Floor(10, 10, -8, 0), Floor(10, 10, 8, 0)});
    NavMeshPath path;
    // A partial path still returns true, so callers who must arrive have to read the status as
    // well.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-8, 0, 0), Vector3(8, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The path ends at the first island's edge nearest the target: the floor stops at x = -3, less
    // the radius.
    EXPECT_NEAR(path.corners().back().x, -3.0f - 0.5f, Voxel);

    // An end off the mesh altogether gives no path.
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-8, 0, 0), Vector3(0, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST(NavMesh, TheLastAddedMeshIsSearchedUntilRemoved) {
    EngineRuntime runtime;
    NavMeshDataInstance left = BakeAndAdd({Floor(4, 4, -10, 0)});
    NavMeshDataInstance right = BakeAndAdd({Floor(4, 4, 10, 0)});
    // Both floors are equally far from the origin, so the sign of x tells which mesh was searched.
    EXPECT_GT(NearestOnMesh(Vector3(0, 0, 0)).x, 0.0f);
    right.Remove();
    EXPECT_FALSE(right.valid());
    EXPECT_TRUE(left.valid());
    EXPECT_LT(NearestOnMesh(Vector3(0, 0, 0)).x, 0.0f);
    right.Remove(); // twice is harmless
    left.Dispose();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-10, 0, 0), hit, 5.0f, NavMesh::AllAreas));
}

TEST(NavMesh, AMovedInstanceKeepsTheMeshAndTheEmptiedOneRemovesNothing) {
    EngineRuntime runtime;
    NavMeshDataInstance first = BakeAndAdd({Floor(4, 4)});
    NavMeshDataInstance second = std::move(first);
    // The moved-from handle must be empty. If it still named the mesh, this call would take the
    // mesh away from the second handle.
    first.Remove();
    EXPECT_TRUE(second.valid());
    EXPECT_NE(NavMesh::activeData(), nullptr);
    // Assigning over a handle that holds a mesh removes that mesh from the world.
    second = NavMeshDataInstance();
    EXPECT_EQ(NavMesh::activeData(), nullptr);
}

TEST(NavMesh, TheEndOfTheRuntimeEmptiesTheWorld) {
    NavMeshDataInstance kept;
    {
        EngineRuntime runtime;
        // The handle outlives the runtime that owned its world, so it has to report itself invalid
        // afterwards, and the next runtime must start without the old mesh.
        kept = BakeAndAdd({Floor(4, 4)});
        ASSERT_TRUE(kept.valid());
    }
    EXPECT_FALSE(kept.valid());
    EXPECT_EQ(NavMesh::activeData(), nullptr);
    EngineRuntime next;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 5.0f, NavMesh::AllAreas));
}

TEST(NavMesh, AddingNullDataThrows) {
    EngineRuntime runtime;
    EXPECT_THROW((void)NavMesh::AddNavMeshData(nullptr), ArgumentNullException);
}

TEST(NavMesh, AreaNames) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // An unknown name gives -1, which must be checked before it is used as a shift count for a
    // mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Swim"), -1);
}

} // namespace

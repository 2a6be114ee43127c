/*
 * Checks planes stored as a unit normal and a signed offset, and rays cast against them. A point's
 * signed distance is its dot product with the normal plus the offset, and the side tests and
 * projections agree with that sign.
 */
#include "engine/core/Math/Plane.h"
#include "tests/engine/core/Math/MathAssertions.h"

#include <gtest/gtest.h>

using Engine::Plane;
using Engine::Ray;
using Engine::Vector3;
using Engine::Testing::VectorsNear;

TEST(Plane, DistancesAreSignedByTheNormal) {
    Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_EQ(ground.normal, Vector3::Up());
    // The normal is scaled to length 1 first; the offset is then minus its dot product with the
    // point, -(0 + 1 + 0) = -1.
    EXPECT_FLOAT_EQ(ground.distance, -1.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 3, 5)), 2.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 0, 0)));
    EXPECT_TRUE(ground.SameSide(Vector3(0, 2, 0), Vector3(9, 5, 1)));
    EXPECT_TRUE(VectorsNear(ground.ClosestPointOnPlane(Vector3(3, 7, 4)), Vector3(3, 1, 4)));
    EXPECT_FLOAT_EQ(ground.Flipped().GetDistanceToPoint(Vector3(5, 3, 5)), -2.0f);
}

TEST(Plane, ThroughThreePointsFollowsTheLeftHandRule) {
    // The order of the points sets the direction of the normal; swapping the last two would turn
    // it downwards.
    Plane plane(Vector3::Zero(), Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(VectorsNear(plane.normal, Vector3::Up()));
}

TEST(Plane, RaycastFindsHitsAheadOnly) {
    Plane ground(Vector3::Up(), Vector3::Zero());
    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -1, 1)), enter));
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::Up()), enter));
    // A miss still writes the distance: negative when the plane lies behind the ray, 0 when the
    // ray runs parallel. The return value alone tells a hit.
    EXPECT_NEAR(enter, -10.0f, 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::Forward()), enter));
    EXPECT_EQ(enter, 0.0f);
}

/*
 * Checks the shape mathematics directly, with no runtime, scene or components. Expected values are
 * either worked out by hand or, in the two randomised tests, taken from a slower or more direct
 * calculation. SegmentBox links them: one test proves its squared distance against sampling, and
 * the last then uses it as the reference for Penetration and Overlap. Touching counts as overlap
 * but not as penetration, so the comparisons at the limit differ on purpose.
 */
#include "engine/core/Math/Quaternion.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Engine;

namespace {

// The size is a half extent, so Cube(c, 1) has sides of length 2. The box takes its orientation as
// three unit axes, obtained here by rotating the world axes.
ColliderShape Cube(const Vector3& center, float half, const Quaternion& rotation = Quaternion::Identity()) {
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(),
                             rotation * Vector3::Forward()};
    return ColliderShape::Box(center, axes, {half, half, half});
}

} // namespace

TEST(ShapeGeometry, OverlapAgreesWithTheDistancesBetweenShapes) {
    struct Case {
        const char* what;
        ColliderShape a;
        ColliderShape b;
        bool overlap;
    };
    // Pairs sit just either side of the limit. Capsule points are segment ends, with the radius
    // added around them. The sphere by the corner is 0.3 off on each axis, or 0.52 away, between
    // radii 0.5 and 0.55. The capsule by the edge is 0.4 off on two axes, or 0.566, between 0.55
    // and 0.6. The turned cube reaches 1.414 towards the other, so the boxes meet up to 2.414
    // apart.
    const Case cases[] = {
        {"spheres touching", ColliderShape::Sphere({0, 0, 0}, 0.5f), ColliderShape::Sphere({1, 0, 0}, 0.5f),
         true},
        {"spheres apart", ColliderShape::Sphere({0, 0, 0}, 0.5f), ColliderShape::Sphere({1.01f, 0, 0}, 0.5f),
         false},
        {"crossed capsules", ColliderShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
         ColliderShape::Capsule({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
        {"crossed capsules apart", ColliderShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
         ColliderShape::Capsule({0, 1.1f, -2}, {0, 1.1f, 2}, 0.5f), false},
        {"capsule end to end", ColliderShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         ColliderShape::Capsule({0, 2.9f, 0}, {0, 5, 0}, 0.5f), true},
        {"sphere off a box corner", Cube({0, 0, 0}, 1), ColliderShape::Sphere({1.3f, 1.3f, 1.3f}, 0.5f),
         false},
        {"sphere on a box corner", Cube({0, 0, 0}, 1), ColliderShape::Sphere({1.3f, 1.3f, 1.3f}, 0.55f),
         true},
        {"capsule over a box edge", Cube({0, 0, 0}, 1),
         ColliderShape::Capsule({-3, 1.4f, 1.4f}, {3, 1.4f, 1.4f}, 0.6f), true},
        {"capsule past a box edge", Cube({0, 0, 0}, 1),
         ColliderShape::Capsule({-3, 1.4f, 1.4f}, {3, 1.4f, 1.4f}, 0.55f), false},
        {"capsule through a box", Cube({0, 0, 0}, 1), ColliderShape::Capsule({0, -5, 0}, {0, 5, 0}, 0.1f),
         true},
        {"turned boxes face to face", Cube({0, 0, 0}, 1), Cube({2.3f, 0, 0}, 1, Quaternion::Euler(0, 45, 0)),
         true},
        {"turned boxes apart", Cube({0, 0, 0}, 1), Cube({2.5f, 0, 0}, 1, Quaternion::Euler(0, 45, 0)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeGeometry::Overlap(c.a, c.b), c.overlap) << c.what;
        // Swapping the arguments must not change the answer, whichever shape type comes first.
        EXPECT_EQ(ShapeGeometry::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(ShapeGeometry, BoxesSeparatedOnlyAcrossTheirEdgesDoNotOverlap) {
    // A's edge along X faces B's edge along Y; only the axis across both edges (Z) can separate them.
    const float reach = 2.0f * std::sqrt(2.0f);
    // Each cube reaches the square root of 2 along Z. At 2.93 apart, a face normal of A sees the
    // centres 2.07 apart against half widths summing to 2.71, so testing face normals alone would
    // wrongly find an overlap.
    const ColliderShape a = Cube({0, 0, 0}, 1, Quaternion::Euler(45, 0, 0));
    EXPECT_FALSE(ShapeGeometry::Overlap(a, Cube({0, 0, reach + 0.1f}, 1, Quaternion::Euler(0, 45, 0))));
    EXPECT_TRUE(ShapeGeometry::Overlap(a, Cube({0, 0, reach - 0.1f}, 1, Quaternion::Euler(0, 45, 0))));
}

TEST(ShapeGeometry, SegmentToBoxDistanceMatchesADenseSampling) {
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int round = 0; round < 50; ++round) {
        const ColliderShape box = Cube({coordinate(random), coordinate(random), coordinate(random)}, 1.0f,
                                       Quaternion::Euler(angle(random), angle(random), angle(random)));
        const Vector3 p0(coordinate(random), coordinate(random), coordinate(random));
        const Vector3 p1(coordinate(random), coordinate(random), coordinate(random));
        Vector3 onSegment;
        Vector3 onBox;
        // SegmentBox returns the squared distance, hence the root before comparing with lengths.
        const float exact = std::sqrt(ShapeGeometry::SegmentBox(p0, p1, box, &onSegment, &onBox));
        float sampled = 1e9f;
        for (int i = 0; i <= 4000; ++i) {
            // A segment is at most 13.9 long, so samples are at most 0.0035 apart and the nearest
            // one is off by less than 0.002, within the 0.005 tolerance.
            const Vector3 q = Vector3::LerpUnclamped(p0, p1, static_cast<float>(i) / 4000.0f);
            sampled = std::min(sampled, (q - ShapeGeometry::ClosestOnBox(box, q)).Magnitude());
        }
        EXPECT_NEAR(exact, sampled, 5e-3f) << "round " << round;
        // The two returned points must themselves lie the reported distance apart, not merely
        // accompany a correct number.
        EXPECT_NEAR((onSegment - onBox).Magnitude(), exact, 1e-4f);
    }
}

TEST(ShapeGeometry, RaysEnterShapesFromOutsideOnly) {
    float distance = 0.0f;
    Vector3 normal;
    const ColliderShape box = Cube({0, 0, 0}, 1, Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(ShapeGeometry::Raycast(box, {-5, 0, 0}, {1, 0, 0}, 100.0f, &distance, &normal));
    // The turned cube points a vertical edge at the ray, at x = -1.414, so the entry distance is
    // about 3.586.
    EXPECT_NEAR(distance, 5.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(normal.y, 0.0f, 1e-5f);
    // The edge belongs to two faces and either normal is acceptable; both have an x part of this
    // size and differ in z.
    EXPECT_NEAR(std::fabs(normal.x), std::sqrt(0.5f), 1e-4f);
    // From inside there is no entry, so the answer is a miss. The next two casts pass above the
    // top at y = 1 and stop at 3, short of 3.586.
    EXPECT_FALSE(ShapeGeometry::Raycast(box, {0, 0, 0}, {1, 0, 0}, 100.0f, &distance, &normal));
    EXPECT_FALSE(ShapeGeometry::Raycast(box, {-5, 3, 0}, {1, 0, 0}, 100.0f, &distance, &normal));
    EXPECT_FALSE(ShapeGeometry::Raycast(box, {-5, 0, 0}, {1, 0, 0}, 3.0f, &distance, &normal));

    const ColliderShape sphere = ColliderShape::Sphere({0, 0, 10}, 1.0f);
    ASSERT_TRUE(ShapeGeometry::Raycast(sphere, {0, 0, 0}, {0, 0, 1}, 100.0f, &distance, &normal));
    EXPECT_NEAR(distance, 9.0f, 1e-5f);
    EXPECT_EQ(normal, Vector3(0, 0, -1));
}

TEST(ShapeGeometry, PenetrationPushesACapsuleOutAlongTheShortestWay) {
    Vector3 normal;
    float depth = 0.0f;
    // The floor's top is at y = 0 and its underside at -1.
    const ColliderShape floor = ColliderShape::Box(
        {0, -0.5f, 0}, {Vector3::Right(), Vector3::Up(), Vector3::Forward()}, {10, 0.5f, 10});
    // Feet 0.2 below the floor's top.
    ASSERT_TRUE(ShapeGeometry::Penetration({0, 0.3f, 0}, {0, 1.5f, 0}, 0.5f, floor, &normal, &depth));
    // The normal points the way the capsule has to move, with depth as the distance: the lower end
    // at 0.3 needs 0.5 of clearance, so 0.2 is lacking.
    EXPECT_EQ(normal, Vector3(0, 1, 0));
    EXPECT_NEAR(depth, 0.2f, 1e-4f);
    // Resting exactly on it is not a penetration.
    EXPECT_FALSE(ShapeGeometry::Penetration({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, floor, &normal, &depth));
    // Sunk so deep that the segment is inside: out through the top, clear of it.
    ASSERT_TRUE(ShapeGeometry::Penetration({0, -0.6f, 0}, {0, -0.4f, 0}, 0.5f, floor, &normal, &depth));
    EXPECT_EQ(normal, Vector3(0, 1, 0));
    // The capsule's lowest point is -0.6 - 0.5 = -1.1, so it must rise 1.1. Leaving through the
    // underside would take as much, from 0.1 down to -1, so this also fixes the choice of the top.
    EXPECT_NEAR(depth, 1.1f, 1e-4f);

    const ColliderShape post = ColliderShape::Capsule({2, 0, 0}, {2, 3, 0}, 0.5f);
    // The axes are 0.8 apart and the radii sum to 1.0, leaving 0.2 to push, away from the post.
    ASSERT_TRUE(ShapeGeometry::Penetration({1.2f, 0.5f, 0}, {1.2f, 1.5f, 0}, 0.5f, post, &normal, &depth));
    EXPECT_EQ(normal, Vector3(-1, 0, 0));
    EXPECT_NEAR(depth, 0.2f, 1e-4f);
}

// Capsule-against-box answers take a shortcut when the bounds alone are far enough apart; it must never
// change an answer of the full search, also for capsules standing exactly on a floor, a hair above it,
// on large coordinates and against turned boxes.
TEST(ShapeGeometry, CapsuleAgainstBoxShortcutNeverChangesTheAnswer) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> far(-150.0f, 150.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    // Gaps on both sides of exact contact. Near a coordinate of 100 a float step is about 7.6e-6,
    // so the smallest ones can vanish in rounding; expected answers therefore come from the
    // computed distance, not from the sign of the gap.
    const float hairs[] = {0.0f, 1e-7f, -1e-7f, 1e-6f, -1e-6f, 1e-5f, -1e-5f, 1e-3f, 0.05f, -0.05f};
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        // Even rounds use an axis-aligned box, odd rounds a randomly turned one.
        const bool turned = round % 2 == 1;
        const Quaternion rotation = turned ? Quaternion::Euler(angle(random), angle(random), angle(random))
                                           : Quaternion::Identity();
        const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(),
                                 rotation * Vector3::Forward()};
        const Vector3 center(far(random), -0.5f, far(random));
        const ColliderShape box = ColliderShape::Box(center, axes, {200.0f, 0.5f, 100.0f});
        const float radius = 0.3f;
        for (float hair : hairs) {
            // A standing capsule whose bottom is `radius + hair` above the box's top face, in the box's frame.
            const Vector3 foot = center + axes[1] * (0.5f + radius + hair) + axes[0] * far(random) * 0.5f;
            const Vector3 p0 = foot;
            const Vector3 p1 = foot + axes[1] * 0.4f;
            Vector3 onSegment;
            Vector3 onBox;
            const float distanceSq = ShapeGeometry::SegmentBox(p0, p1, box, &onSegment, &onBox);
            Vector3 normal;
            float depth = 0.0f;
            SCOPED_TRACE(testing::Message() << "round " << round << " hair " << hair);
            // Strictly less: exact contact is no penetration, while the overlap check below
            // includes equality.
            EXPECT_EQ(ShapeGeometry::Penetration(p0, p1, radius, box, &normal, &depth),
                      distanceSq < radius * radius);
            EXPECT_EQ(ShapeGeometry::Overlap(ColliderShape::Capsule(p0, p1, radius), box),
                      distanceSq <= radius * radius);
            ++checked;
        }
    }
    // 400 rounds of 10 gaps; confirms that no combination was skipped.
    EXPECT_EQ(checked, 4000);
}

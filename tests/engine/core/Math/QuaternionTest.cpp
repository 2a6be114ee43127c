/*
 * Tests rotations stored as quaternions: building them from angles, axes and directions, reading
 * the angles back, combining and interpolating. A quaternion and its negation stand for the same
 * rotation, so most comparisons go through SameRotation or rotate a vector, and exact equality is
 * kept for results with one defined value. Angles are in degrees, and the coordinate system is
 * left-handed. Degenerate input, such as a zero direction or axis, yields the identity.
 */
#include "engine/core/Math/Quaternion.h"
#include "tests/engine/core/Math/MathAssertions.h"

#include <gtest/gtest.h>

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Testing::SameRotation;
using Engine::Testing::VectorsNear;

namespace {

// Rotating the input by the Euler angles must give the expected vector.
struct RotationCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

} // namespace

TEST(Quaternion, QuarterTurnsAboutEachAxisAreLeftHanded) {
    // Each axis gets quarter turns whose sense tells left-handed from right-handed: a positive yaw
    // takes Forward to Right, and a positive pitch takes Forward to Down.
    const RotationCase cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(VectorsNear(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler" << c.euler.ToString() << " * " << c.input.ToString();
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // X turns Up to Forward, then Y turns Forward to Right.
    EXPECT_TRUE(VectorsNear(Quaternion::Euler(90, 90, 0) * Vector3::Up(), Vector3::Right()));
    const Vector3 angles[] = {{10, 20, 30}, {-45, 120, 75}, {200, -30, 10}};
    for (const auto& e : angles) {
        // The rightmost factor acts first, so this spells out roll, then pitch, then yaw.
        // Reversing the product would still pass for turns about a single axis, which is why each
        // triple uses all three.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << e.ToString();
    }
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Inputs outside the range come back wrapped: (-30, 400, -90) reads as (330, 40, 270). The
    // pitches stay within 90 degrees of level, as beyond that another triple can describe the same
    // rotation.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{45, 90, 0}, {45, 90, 0}},
        {{300, 200, 100}, {300, 200, 100}},
        {{89, 0, 0}, {89, 0, 0}},
        {{271, 359, 1}, {271, 359, 1}},
        {{0, 180, 0}, {0, 180, 0}},
        {{30, 0, 180}, {30, 0, 180}},
        {{-30, 400, -90}, {330, 40, 270}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},
        // Just below zero rounds to 360 in float, which must read as 0.
        {{0, -0.00001f, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 angles = Quaternion::Euler(c.input).EulerAngles();
        // This compares plain numbers, so 359.999 and 0 count as far apart although the rotations
        // nearly match.
        EXPECT_TRUE(VectorsNear(angles, c.expected, 2e-3f)) << "Euler" << c.input.ToString();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesOfAnyRotationRebuildTheSameRotation) {
    // These pitches reach or pass 90 degrees, so the angles read back may differ from the input:
    // (100, 0, 0) is the same rotation as (80, 180, 180). Hence the rebuilt rotation is compared,
    // not the angles.
    const Vector3 inputs[] = {{100, 0, 0}, {90, 30, 40}, {-90, 10, 20}, {135, 250, 300}, {180, 180, 180}};
    for (const auto& e : inputs) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 0.05f))
            << e.ToString() << " -> " << angles.ToString();
    }
    // Looking straight down or up, roll folds into yaw.
    Vector3 locked = Quaternion::Euler(90, 30, 40).EulerAngles();
    EXPECT_NEAR(locked.x, 90.0f, 1e-2f);
    // After a pitch of 90, rolling about Forward amounts to turning about Down, so 40 of roll
    // works against 30 of yaw and leaves a yaw of -10, or 350.
    EXPECT_NEAR(locked.z, 0.0f, 1e-3f);
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUpUp) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Some directions are neither unit length nor at right angles to the requested up, so up can
    // serve just as a hint that gets corrected against forward.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up()}, {Vector3::Right(), Vector3::Up()},
        {Vector3(1, 0, -1), Vector3::Up()},  {Vector3(3, 2, 1), Vector3::Up()},
        {Vector3(0, -1, 1), Vector3::Up()},  {Vector3(1, 1, 0), Vector3::Forward()},
        {Vector3::Back(), Vector3(0, 2, 0)},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 up = q * Vector3::Up();
        EXPECT_TRUE(VectorsNear(q * Vector3::Forward(), c.forward.Normalized())) << c.forward.ToString();
        // The resulting up must be perpendicular to forward even where the requested one isn't.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f);
        // Up stays in the plane of forward and the requested up, on its side.
        EXPECT_NEAR(Vector3::Dot(Vector3::Cross(c.forward, c.up), up), 0.0f, 1e-4f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        // Normalising must change nothing here, as the result should already have unit length.
        EXPECT_NEAR(q.Normalized().x, q.x, 1e-6f);
    }
    // Without a second argument, up defaults to the world's Up.
    EXPECT_TRUE(VectorsNear(Quaternion::LookRotation(Vector3(5, 0, 0)) * Vector3::Up(), Vector3::Up()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward along up still faces forward.
    EXPECT_TRUE(VectorsNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    // With forward parallel to up, their cross product is zero and gives no sideways axis. Just
    // the facing is checked; the roll about it is left open.
    EXPECT_TRUE(
        VectorsNear(Quaternion::LookRotation(Vector3::Down() * 3.0f) * Vector3::Forward(), Vector3::Down()));
}

TEST(Quaternion, FromToRotationMapsOneDirectionOntoAnother) {
    // Opposite directions are the hard case: their cross product is zero, and any perpendicular
    // axis would do for the half turn. The last pair shows that length doesn't matter.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::Forward(), Vector3::Right()},      {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
        {Vector3::Forward(), Vector3::Back()},       {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Right() * 5.0f},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(VectorsNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()))
            << from.ToString() << " -> " << to.ToString();
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, SlerpInterpolatesAngleEvenly) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp clamps its factor to 0..1, so 2 stops at the target, while the unclamped form carries
    // on to 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // At the halfway point Lerp and Slerp agree by symmetry; elsewhere Lerp doesn't advance the
    // angle evenly, so just 0.5 is compared.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The shorter way round, whatever the sign of the target quaternion.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // Blending straight towards the negated target would take the 270 degree way round and end at
    // -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheDelta) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    // A step longer than the 90 degrees left must return the target itself, without overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
    // With no angle between the two there is no step fraction to compute, and the target still has
    // to come back.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(Quaternion, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The turn from 10 to 350 passes through 0, so it is 20 degrees and not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-2f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    // Equality compares the quaternions, not the rotations.
    EXPECT_NE(q, negated);
    // Equality has a small tolerance: 0.0001 degrees of roll doesn't make two rotations unequal.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.0001f));
}

TEST(Quaternion, CompositionAndInverse) {
    Quaternion a = Quaternion::Euler(10, 20, 30);
    Quaternion b = Quaternion::AngleAxis(75, Vector3(1, 1, 0));
    Vector3 v(1, 2, 3);
    // Rotating by the product equals applying b first and then a. The axis of b is deliberately
    // not of unit length.
    EXPECT_TRUE(VectorsNear((a * b) * v, a * (b * v)));
    EXPECT_TRUE(VectorsNear(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
    // A zero quaternion has no inverse and can't be normalised; the identity stands in for both,
    // which avoids a division by zero.
    EXPECT_EQ(Quaternion::Inverse(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    // The squares 1 + 4 + 9 + 16 add up to 30, so each component is divided by sqrt(30).
    EXPECT_NEAR(Quaternion(1, 2, 3, 4).Normalized().w, 4.0f / std::sqrt(30.0f), 1e-6f);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    // The axis has length 2, yet it comes back with length 1 and the angle is unaffected.
    Quaternion q = Quaternion::AngleAxis(120, Vector3(0, 0, 2));
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_TRUE(VectorsNear(axis, Vector3::Forward()));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

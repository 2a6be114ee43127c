/*
 * Checks the 3D float vector, from its axis convention and tolerant equality up to rotation and
 * interpolation built on them. Comparing two vectors with EXPECT_EQ goes through their own
 * approximate operator, while VectorsNear and EXPECT_NEAR are used where square roots or
 * trigonometry add rounding. Degenerate input, such as zero, equal or opposite vectors, is tested
 * beside the ordinary cases because the plain formulas break down there.
 */
#include "engine/core/Math/Vector3.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Math/Vector4.h"
#include "tests/engine/core/Math/MathAssertions.h"

#include <gtest/gtest.h>

using Engine::Mathf;
using Engine::Vector3;
using Engine::Vector4;
using Engine::Testing::VectorsNear;

TEST(Vector3, AxesFollowTheLeftHandedYUpConvention) {
    // These three products follow the cycle right, up, forward. Swapping the operands of a cross
    // product flips its sign, so the order here fixes the handedness.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(-Vector3::Forward(), Vector3::Back());
    EXPECT_EQ(-Vector3::Right(), Vector3::Left());
    EXPECT_EQ(-Vector3::Up(), Vector3::Down());
}

TEST(Vector3, EqualityIsApproximate) {
    // The tolerance lies between these two cases: a difference near 1e-6 is equal, one near 1e-4
    // is not. Loosening it would also weaken the vector comparisons in the other tests.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3, NormalizedGivesZeroForTinyVectors) {
    EXPECT_EQ(Vector3(0, 0, 1e-6f).Normalized(), Vector3::Zero());
    EXPECT_TRUE(VectorsNear(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f)));
    // Together with the 1e-6 case above, this brackets the cut-off: a length of 2e-5 must still be
    // normalised.
    EXPECT_NEAR(Vector3(0, 0, 2e-5f).Normalized().Magnitude(), 1.0f, 1e-5f);
    Vector3 v(3, 0, 4);
    v.Normalize();
    EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).Magnitude(), 3.0f);
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).SqrMagnitude(), 9.0f);
}

TEST(Vector3, ArithmeticOperators) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
    // The steps give (2, 3, 4), (2, 3, 3), (4, 6, 6) and at last (1, 1.5, 1.5).
    v += Vector3(1, 1, 1);
    v -= Vector3(0, 0, 1);
    v *= 2.0f;
    v /= 4.0f;
    EXPECT_EQ(v, Vector3(1, 1.5f, 1.5f));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
}

TEST(Vector3, IndexerReadsWritesAndRejectsBadIndices) {
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v[0], 1.0f);
    // Read through the field, to show that the indexed write reached the vector itself and not a
    // copy.
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_THROW(v[3], Engine::IndexOutOfRangeException);
    EXPECT_THROW(v[-1], Engine::IndexOutOfRangeException);
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a(0, 0, 0), b(10, 20, 30);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
}

TEST(Vector3, MoveTowardsStepsByAtMostTheDelta) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // The target is 5 away, nearer than the step of 10, so the move ends on it without
    // overshooting.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 3, 4), 10.0f), Vector3(0, 3, 4));
    // The distance is 0 here, so dividing by it to get a direction would give NaN.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 1.0f), Vector3(1, 1, 1));
}

TEST(Vector3, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_TRUE(VectorsNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 10.0f), Vector3(0, 3, 4));
}

TEST(Vector3, ProjectionsSplitAVector) {
    Vector3 v(3, 4, 5);
    Vector3 normal(0, 2, 0);
    // The normal has length 2 on purpose. The dot product is 8, divided by the squared length 4
    // gives 2, and twice the normal is (0, 4, 0); code that assumed a unit normal would give (0,
    // 16, 0).
    EXPECT_EQ(Vector3::Project(v, normal), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, normal), Vector3(3, 0, 5));
    // Projecting on a zero vector would divide 0 by 0; the result is defined as zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3(1, 0, 1)), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-3f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    // Turning from Forward to Right is clockwise seen from above: positive about Up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    // The same size of turn as above, but the other way round the axis, so only the sign changes.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
}

TEST(Vector3, RotateTowardsTurnsAndResizesByBoundedSteps) {
    // The angle and the length have separate limits. The 90 degree gap is cut to a 45 degree turn,
    // and the length goes from 2 towards 4 by at most 1, giving 3.
    Vector3 turned = Vector3::RotateTowards(Vector3::Forward() * 2.0f, Vector3::Right() * 4.0f,
                                            45.0f * Mathf::Deg2Rad, 1.0f);
    EXPECT_TRUE(VectorsNear(turned, Vector3(1, 0, 1).Normalized() * 3.0f));
    // Both limits exceed what is needed, so the result stops at the target.
    EXPECT_TRUE(VectorsNear(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 4.0f, 10.0f, 10.0f),
                            Vector3::Right() * 4.0f));
    // Opposite vectors still turn, in some plane.
    Vector3 fromOpposite =
        Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), 90.0f * Mathf::Deg2Rad, 0.0f);
    // Opposite vectors have a zero cross product and so no unique turning axis. Only the angle is
    // checked, as the plane is left open.
    EXPECT_NEAR(Vector3::Angle(fromOpposite, Vector3::Forward()), 90.0f, 1e-3f);
    // A negative angle turns away, but not past the opposite direction.
    Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), -10.0f, 0.0f);
    // Ten radians is more than a full turn, yet the result stops at Left, directly opposite the
    // target.
    EXPECT_TRUE(VectorsNear(away, Vector3::Left()));
}

TEST(Vector3, SlerpKeepsInterpolatedLength) {
    // The lengths 1 and 3 blend to 2 while the direction turns 45 degrees. A straight Lerp would
    // give (1.5, 0, 0.5), only about 1.58 long.
    Vector3 mid = Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 3.0f, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::Forward()), 45.0f, 1e-3f);
}

TEST(Vector3, ToStringUsesTwoDecimalsAndAPoint) {
    EXPECT_EQ(Vector3(1, -2.5f, 3.14159f).ToString(), "(1.00, -2.50, 3.14)");
    // A value that rounds to zero loses its minus sign, and thousands get no separator.
    EXPECT_EQ(Vector3(-0.001f, 0, 1234.567f).ToString(), "(0.00, 0.00, 1234.57)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

TEST(Vector3, ConvertsToAndFromOtherVectors) {
    EXPECT_EQ(Vector3(Engine::Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(1, 2, 3).ToVector2(), Engine::Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4).ToVector3(), Vector3(1, 2, 3));
}

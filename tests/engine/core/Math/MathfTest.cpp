/*
 * Exercises scalar math helpers, mostly through tables of inputs and expected results. The cases
 * cluster at boundaries: ties, wrap points, zero lengths, the limits of int and the moment a
 * moving value reaches its target. The smoothing tests differ in that they carry a velocity from
 * one call to the next, so their calls depend on order.
 */
#include "engine/core/Math/Mathf.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Mathf;

namespace {

struct UnaryCase {
    float input;
    int expected;
};

struct BinaryCase {
    float a;
    float b;
    float expected;
};

} // namespace

TEST(Mathf, RoundToIntBreaksTiesToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The values next to 2.5 show
    // that just the exact tie is treated this way.
    const UnaryCase cases[] = {{2.5f, 2},   {3.5f, 4},   {0.5f, 0},    {1.5f, 2},    {-0.5f, 0},
                               {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
        // Float equality treats -0 and 0 as equal, so the sign of a zero result for -0.5 is left
        // open.
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
    }
}

TEST(Mathf, FloorAndCeilToIntRoundTowardTheRightSide) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
    // Casting a float that doesn't fit into int is undefined behaviour in C++, so the range has to
    // be dealt with before the cast. NaN has no nearest integer and maps to 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    // The result lies in [0, length): the length itself wraps to 0, and negatives count back from
    // the top, so -10 over 360 gives 350. A zero length yields 0 rather than NaN.
    const BinaryCase cases[] = {{0.0f, 3.0f, 0.0f},       {3.0f, 3.0f, 0.0f},  {4.5f, 3.0f, 1.5f},
                                {-1.0f, 3.0f, 2.0f},      {-3.0f, 3.0f, 0.0f}, {370.0f, 360.0f, 10.0f},
                                {-10.0f, 360.0f, 350.0f}, {5.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " % " << c.b;
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    // The pattern repeats every two lengths. For 5.5 over 2, taking off one period of 4 leaves 1.5
    // on the way up; 3 is on the way down and gives 1.
    const BinaryCase cases[] = {{0.0f, 2.0f, 0.0f},  {1.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f},
                                {3.0f, 2.0f, 1.0f},  {4.0f, 2.0f, 0.0f}, {5.5f, 2.0f, 1.5f},
                                {-1.0f, 2.0f, 1.0f}, {2.5f, 2.0f, 1.5f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-4f) << c.a << " over " << c.b;
    }
}

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    // An exact half turn stays +180, and one degree more flips to -179. From -720 to -90 is 630,
    // which leaves 270 after a full turn and so becomes -90.
    const BinaryCase cases[] = {{0.0f, 90.0f, 90.0f},    {90.0f, 0.0f, -90.0f},    {10.0f, 350.0f, -20.0f},
                                {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},   {0.0f, 181.0f, -179.0f},
                                {1080.0f, 90.0f, 90.0f}, {-720.0f, -90.0f, -90.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-3f) << c.a << " -> " << c.b;
    }
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
    // The turn from 350 to 10 is +20, and half of it gives 360: the result isn't wrapped back to
    // 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-3f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-3f);
    // A step larger than the remaining 20 degrees returns the target as passed in, 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-3f);
}

TEST(Mathf, LerpFamilyClampsWhereTheNameSays) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends leave no range to divide by, so the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The weight is 3t² - 2t³: for t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times the range of
    // 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The tolerance grows with the values: a gap of about 0.05 passes at 100000, while 0.0001
    // fails at 1.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Close to zero the tolerance shrinks too, so even 1e-30 counts as different from 0.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 200; ++frame) {
        // Velocity is updated by the call and must be passed back in on the next frame. 200 frames
        // of 0.02 make 4 seconds, many times the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        // ASSERT ends the test at the first bad frame instead of reporting the same failure up to
        // 200 times.
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);
}

TEST(Mathf, SmoothDampLandsOnTheTargetInsteadOfOvershooting) {
    // Just 0.01 short of the target at speed 100, the value would shoot past it. It has to land
    // exactly and drop its velocity, or the next frame would carry it beyond.
    float velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.99f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndIgnoresZeroDelta) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
    }
    // One second at 5 units per second at most.
    EXPECT_GT(value, 1.0f);
    EXPECT_LE(value, 5.0f + 1e-3f);
    float before = velocity;
    // With no time passed, both the value and the velocity stay as they were.
    EXPECT_EQ(Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.0f), value);
    EXPECT_EQ(velocity, before);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 2^30 is the largest power of two a 32-bit signed int can hold, so one more has no answer and
    // throws.
    EXPECT_EQ(Mathf::NextPowerOfTwo(1 << 30), 1 << 30);
    EXPECT_THROW(Mathf::NextPowerOfTwo((1 << 30) + 1), Engine::ArgumentOutOfRangeException);
    // 5 is 1 away from 4 and 3 away from 8, so the closest power can lie below the input.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
}

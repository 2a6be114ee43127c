/*
 * Checks a keyframe curve that joins its keys with cubic Hermite segments. Factories or key lists
 * build the curves, ExpectEvaluates samples them at chosen times, and the editing tests look at
 * the returned indices and the key order. Evaluation relies on keys with strictly increasing
 * times, so the tests also cover duplicate and NaN times.
 */
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Mathf;

namespace {

struct EvaluateCase {
    float time;
    float expected;
};

// Allows a small error because the cubic is computed in float.
void ExpectEvaluates(const AnimationCurve& curve, std::initializer_list<EvaluateCase> cases) {
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    }
}

} // namespace

// Both tangents are the slope (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 * 5 = 12.5.
// Times outside the keys take the nearest end value, and NaN takes the first.
TEST(AnimationCurve, LinearIsAStraightLineClampedAtBothEnds) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    ExpectEvaluates(curve, {{1, 10},
                            {2, 15},
                            {1.5f, 12.5f},
                            {3, 20},
                            {0, 10},
                            {100, 20},
                            {-Mathf::Infinity, 10},
                            {Mathf::Infinity, 20},
                            {std::numeric_limits<float>::quiet_NaN(), 10}});
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 5.0f);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 5.0f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtTheEndsAndSymmetric) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 1);
    // Time 0.5 is a quarter of the segment: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    ExpectEvaluates(curve, {{0, 0}, {1, 0.5f}, {2, 1}, {0.5f, 0.15625f}});
    // The step 0.125 is exact in binary, so the loop really reaches 2.
    for (float t = 0.0f; t <= 2.0f; t += 0.125f) {
        EXPECT_NEAR(curve.Evaluate(t) + curve.Evaluate(2.0f - t), 1.0f, 1e-5f) << t;
    }
    EXPECT_LT(curve.Evaluate(0.01f), 0.001f);
}

TEST(AnimationCurve, DegenerateCurves) {
    ExpectEvaluates(AnimationCurve(), {{0, 0}, {5, 0}});
    ExpectEvaluates(AnimationCurve({Keyframe(2, 7)}), {{-1, 7}, {2, 7}, {9, 7}});
    ExpectEvaluates(AnimationCurve::Constant(0, 1, 3), {{0, 3}, {0.5f, 3}, {2, 3}});
    // Equal start and end times collapse into one key, which keeps the start value.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Length(), 1);
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 1, 5).Evaluate(1), 2.0f);
}

TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
    // Tangent 1 on both keys of a unit step from 0 to 1 gives the straight line.
    AnimationCurve straight({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
    ExpectEvaluates(straight, {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}});
    // Leaving with slope 4 over a flat segment bulges upwards: h10(0.5) * 4 = 0.5.
    AnimationCurve bump({Keyframe(0, 0, 0, 4), Keyframe(1, 0, 0, 0)});
    ExpectEvaluates(bump, {{0.5f, 0.5f}, {1, 0}});
    // Tangents scale with the segment length.
    AnimationCurve wide({Keyframe(0, 0, 0, 4), Keyframe(2, 0, 0, 0)});
    // The slope is multiplied by the length 2, so the middle is 0.125 * 2 * 4 = 1, twice the
    // height of the unit segment.
    ExpectEvaluates(wide, {{1, 1.0f}});
}

// An infinite slope cannot go through the cubic, so the segment becomes a step. The left value
// holds up to, but not including, the next key's time.
TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    AnimationCurve steps({Keyframe(0, 1, 0, Mathf::Infinity),
                          Keyframe(1, 2, Mathf::Infinity, Mathf::Infinity), Keyframe(2, 5, 0, 0)});
    ExpectEvaluates(steps, {{0, 1}, {0.5f, 1}, {0.999f, 1}, {1, 2}, {1.5f, 2}, {2, 5}});
    // Either side of the segment being infinite is enough.
    AnimationCurve arriving({Keyframe(0, 1, 0, 0), Keyframe(1, 2, Mathf::Infinity, 0)});
    ExpectEvaluates(arriving, {{0.5f, 1}, {1, 2}});
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    // Of two keys at the same time the first one given stays, so time 1 keeps the value 10.
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10), Keyframe(1, 99)});
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f);
    EXPECT_EQ(curve.AddKey(Keyframe(1.5f, 15)), 2);
    EXPECT_EQ(curve.AddKey(Keyframe(-1, -10)), 0);
    // Returns -1 and changes nothing, because time 1 is already taken.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 0)), -1);
    EXPECT_EQ(curve.Length(), 5);
    for (int i = 1; i < curve.Length(); ++i) {
        EXPECT_LT(curve.Keys()[i - 1].time, curve.Keys()[i].time);
    }
    // Moving the first key to time 3 puts it last, and the new index is returned.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 4);
    EXPECT_EQ(curve.Keys().back().value, 30.0f);
    // Time 3 is taken now, so the key stays where it was; removing index 0 then leaves time 1 in
    // front.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), 0);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Keys().front().time, 1.0f);
}

TEST(AnimationCurve, AddKeyByValueContinuesTheCurveSmoothly) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 4), 1);
    EXPECT_EQ(curve.AddKey(1, 1), 1);
    // The new key gets the slope between its neighbours, (4 - 0) / (2 - 0) = 2, on both sides, so
    // the curve has no corner there.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
    EXPECT_EQ(curve.AddKey(2, 9), -1);
    EXPECT_EQ(curve.Evaluate(2), 4.0f);
}

TEST(AnimationCurve, RejectsBadIndicesAndNaNTimes) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_THROW(curve.RemoveKey(2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(curve.MoveKey(-1, Keyframe()), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(curve[5], Engine::ArgumentOutOfRangeException);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with any number, so such a key could not be placed in a sorted list.
    EXPECT_THROW(curve.AddKey(Keyframe(nan, 1)), Engine::ArgumentException);
    EXPECT_THROW(curve.AddKey(nan, 1), Engine::ArgumentException);
    EXPECT_THROW(AnimationCurve({Keyframe(nan, 0)}), Engine::ArgumentException);
    // The rejected calls must leave the keys as they were.
    EXPECT_EQ(curve.Length(), 2);
}

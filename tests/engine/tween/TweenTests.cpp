/*
 * Steps tweens with frames of a fixed length and compares the values their setters receive. Record
 * makes a tween that writes into the fixture's vector, and Frames runs the runtime, which steps
 * the tweens. The tests then read that vector together with the tween's own state and the count of
 * running tweens. Killing, awaiting and starting tweens from inside a setter are covered as well.
 */
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    std::shared_ptr<Tween> Record(float from, float to, float duration) {
        return Tweens::To([this](float value) { values.push_back(value); }, from, to, duration);
    }
    // The default delta of 0.125 s is exact in binary, as are the fractions it gives here, so the
    // tests can compare whole vectors of floats for equality.
    void Frames(int count, double delta = 0.125) { runtime.RunFrames(count, delta); }

    EngineRuntime runtime;
    std::vector<float> values;
};

TEST_F(TweenTest, RunsLinearlyFromTheFrameAfterItWasMadeAndEndsAtTheTarget) {
    std::shared_ptr<Tween> tween = Record(1.0f, 3.0f, 0.5f);
    EXPECT_TRUE(values.empty()) << "nothing before the first step";
    // Each step covers 0.125 / 0.5 = a quarter of the way from 1 to 3, which adds 0.5. Four steps
    // reach 3, and frames 5 and 6 must add no value.
    Frames(6);
    EXPECT_EQ(values, (std::vector<float>{1.5f, 2.0f, 2.5f, 3.0f}));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, TheCurveEasesOverTheDurationScaledToItsLastKey) {
    // Value 0 at 0, 1 at 2, flat at the start: 0.125 s of a 0.5 s tween reads the curve at 0.5.
    AnimationCurve curve({Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(2.0f, 1.0f, 1.0f, 1.0f)});
    Record(0.0f, 10.0f, 0.5f)->SetEase(curve);
    // The second frame is at half the duration, which reads the curve at 0.5 * 2 = 1.0.
    Frames(2);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0], 10.0f * curve.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(values[1], 10.0f * curve.Evaluate(1.0f));
    // These frames run past the end at 0.5 s, where the curve's last key gives 1 and the value
    // stays at 10.
    Frames(3);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
}

TEST_F(TweenTest, KillByIdStopsThoseTweensWhereTheyAreAndLeavesOthersRunning) {
    std::vector<float> other;
    std::shared_ptr<Tween> tagged = Record(0.0f, 1.0f, 1.0f);
    tagged->SetId(7);
    std::shared_ptr<Tween> untagged =
        Tweens::To([&](float value) { other.push_back(value); }, 0.0f, 1.0f, 1.0f);
    Frames(3);
    EXPECT_EQ(Tweens::RunningCount(7), 1);
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill(7), 0) << "a killed tween is not killed again";
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0.125f, 0.25f, 0.375f}));
    EXPECT_TRUE(tagged->IsKilled());
    EXPECT_FALSE(tagged->IsComplete());
    // The untagged tween took all six steps and stands at 6 / 8 of its way, so it is still active.
    EXPECT_EQ(other.size(), 6u);
    EXPECT_TRUE(untagged->IsActive());
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesGoOn) {
    std::vector<float> unscaled;
    Record(0.0f, 1.0f, 1.0f);
    Tweens::To([&](float value) { unscaled.push_back(value); }, 0.0f, 1.0f, 1.0f)->SetUpdate(true);
    Time::SetTimeScale(0.0f);
    // A scaled tween is still stepped at scale zero: its setter is called in each frame, but with
    // the start value.
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(unscaled, (std::vector<float>{0.125f, 0.25f, 0.375f}));
    // The scale is set through a static call and not on the fixture, so it is put back before the
    // test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, AZeroDurationReachesTheTargetAtTheFirstStep) {
    std::shared_ptr<Tween> tween = Record(0.0f, 0.75f, 0.0f);
    // The first step gives the target without passing through the start value, and the second
    // frame adds nothing.
    Frames(2);
    EXPECT_EQ(values, std::vector<float>{0.75f});
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, AwaitingEndsAtTheTargetOrQuietlyWhenKilledOrCancelled) {
    std::shared_ptr<Tween> finishing = Record(0.0f, 1.0f, 0.25f);
    std::shared_ptr<Tween> killed = Record(0.0f, 1.0f, 1.0f);
    std::shared_ptr<Tween> cancelled = Record(0.0f, 1.0f, 1.0f);
    CancellationTokenSource source;
    TaskHandle<void> waitFinishing = Start(finishing->AwaitAsync());
    TaskHandle<void> waitKilled = Start(killed->AwaitAsync());
    TaskHandle<void> waitCancelled = Start(cancelled->AwaitAsync(source.Token()));
    Frames(2);
    // Two frames of 0.125 s fill the 0.25 s of this tween, yet its wait is still open here and is
    // seen to end after the next frames.
    EXPECT_FALSE(waitFinishing.IsCompleted());
    killed->Kill();
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(waitFinishing.IsCompletedSuccessfully());
    EXPECT_TRUE(waitKilled.IsCompletedSuccessfully());
    EXPECT_TRUE(waitCancelled.IsCompletedSuccessfully()) << "a cancelled wait ends without an error";
    EXPECT_TRUE(cancelled->IsKilled()) << "and the cancelled tween stops";
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, ASetterMayKillAndStartTweensWhileTheyAreStepped) {
    std::shared_ptr<Tween> second;
    std::shared_ptr<Tween> first = Tweens::To(
        [&](float) {
            Tweens::Kill(1);
            if (!second)
                second = Record(0.0f, 1.0f, 0.25f);
        },
        0.0f, 1.0f, 1.0f);
    // The id must be set before the first step, because the setter kills by id 1 and so stops the
    // very tween that is calling it.
    first->SetId(1);
    Frames(1);
    EXPECT_TRUE(first->IsKilled());
    EXPECT_TRUE(values.empty()) << "the tween made during the pass waits for the next frame";
    // The new tween takes 0.25 s, so two frames give 0.5 and 1.0.
    Frames(2);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
}

} // namespace

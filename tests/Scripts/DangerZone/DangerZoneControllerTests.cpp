/*
 * Plays rounds of the danger zone frame by frame and compares its radius, phase index, clock and
 * finish event with values worked out by hand. A phase is written as {seconds left when it begins,
 * duration, end radius}, and it shrinks in a straight line from the radius the zone has at that
 * moment. The tests configure the zone before the first frame and then move time on through the
 * fixture's runtime. The radius is also read back from the global shader value, which has to agree
 * with the controller.
 */
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/DangerZone/ShrinkPhase.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/rendering/Shader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using Game::DangerZone::DangerZoneController;
using Game::DangerZone::ShrinkPhase;

namespace {

// Quarter-second frames: exact in binary, so the clock lands on every whole second.
constexpr double Frame = 0.25;

// GoogleTest builds a new fixture for each test, so every test has its own runtime, scene and
// zone. The zone pointer does not own the component.
class DangerZoneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Zone");
        zone = GameObject::Create("DangerZone")->AddComponent<DangerZoneController>();
    }

    // Runs frames until the zone's clock reads `seconds` (a multiple of the frame).
    void RunUntil(float seconds) {
        // Rounded, not truncated, so a tiny float error cannot lose a frame. From 0.25 to 29.75 s
        // it gives 29.5 / 0.25 = 118 frames.
        const int frames = static_cast<int>(std::lround((seconds - zone->ElapsedTime()) / Frame));
        // The clock cannot be run backwards. A failed ASSERT leaves only this helper, and the
        // calling test goes on with its next line.
        ASSERT_GE(frames, 0) << "the clock is already past " << seconds;
        runtime.RunFrames(frames, Frame);
        ASSERT_FLOAT_EQ(zone->ElapsedTime(), seconds);
    }

    // Shader globals belong to no single zone, so this is the last value published, whichever
    // object set it.
    static float PublishedRadius() { return Engine::Shader::GetGlobalFloat("_Radius"); }

    Engine::EngineRuntime runtime;
    DangerZoneController* zone = nullptr;
};

// The phase is the index of the current phase: -1 before the first begins, and the number of
// phases once the last has finished.
struct RadiusAt {
    float elapsed;
    float radius;
    int phase;
};

TEST_F(DangerZoneControllerTest, ExampleRoundShrinksThroughBothPhases) {
    // A 90 s round: the first phase begins with 60 s left, the second with 30 s left.
    zone->SetRoundDuration(90.0f);
    zone->SetPhases({{60.0f, 20.0f, 80.0f}, {30.0f, 20.0f, 40.0f}});

    // At 35 s the first phase is 5 of 20 s in: 130 - 50 * 0.25 = 117.5. It ends at 50 s, yet the
    // index stays 0 until the second phase is due at 60 s. That one starts from 80, so 70 s gives
    // 80 - 40 * 0.5 = 60.
    const std::vector<RadiusAt> table = {
        {0.25f, 130.0f, -1}, {29.75f, 130.0f, -1}, {30.0f, 130.0f, 0}, {35.0f, 117.5f, 0},
        {40.0f, 105.0f, 0},  {50.0f, 80.0f, 0},    {55.0f, 80.0f, 0},  {60.0f, 80.0f, 1},
        {70.0f, 60.0f, 1},   {80.0f, 40.0f, 2},    {85.0f, 40.0f, 2},  {90.0f, 40.0f, 2},
    };
    // One round is played through the whole table, so rows must be in rising order of time.
    for (const RadiusAt& row : table) {
        RunUntil(row.elapsed);
        EXPECT_FLOAT_EQ(zone->CurrentRadius(), row.radius) << "at " << row.elapsed << " s";
        EXPECT_FLOAT_EQ(PublishedRadius(), row.radius) << "at " << row.elapsed << " s";
        EXPECT_EQ(zone->CurrentPhaseIndex(), row.phase) << "at " << row.elapsed << " s";
    }
    // Ten more seconds, all past the end of the round.
    runtime.RunFrames(40, Frame);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 40.0f) << "after the round";
}

// No phases are set, so the radius stays at its start value and the progress at zero.
TEST_F(DangerZoneControllerTest, PublishesStartRadiusAtStart) {
    zone->SetStartRadius(75.0f);
    zone->SetRoundDuration(10.0f);
    runtime.RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 75.0f);
    EXPECT_FLOAT_EQ(PublishedRadius(), 75.0f);
    EXPECT_FLOAT_EQ(zone->Progress(), 0.0f);
}

TEST_F(DangerZoneControllerTest, DuePhaseCutsTheRunningOneShort) {
    // The first phase would take 40 s, but the second is due 30 s after the first began.
    zone->SetRoundDuration(90.0f);
    zone->SetPhases({{60.0f, 40.0f, 80.0f}, {30.0f, 20.0f, 40.0f}});

    RunUntil(60.0f);
    // 130 -> 80 stopped where the previous frame left it (29.75 of 40 s); the second phase starts there.
    const float cutAt = 130.0f - 50.0f * (29.75f / 40.0f);
    // The index moves on although the first phase never reached 80; cutAt is 92.8125.
    EXPECT_EQ(zone->CurrentPhaseIndex(), 1);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), cutAt);
    RunUntil(70.0f);
    // Halfway between the cut radius and 40, which is 66.40625. Starting from the first phase's
    // planned end of 80 would give 60.
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), cutAt + (40.0f - cutAt) * 0.5f);
    RunUntil(80.0f);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 40.0f);
    EXPECT_EQ(zone->CurrentPhaseIndex(), 2);
}

TEST_F(DangerZoneControllerTest, FinishedPhaseHandsOverAtOnceToAPhaseAlreadyDue) {
    // Both phases are due on the first frame: the instant first one ends in that frame and the second
    // begins in the same frame, so the next frame already moves the radius.
    zone->SetRoundDuration(90.0f);
    // With 90 s left at the start, both thresholds are met at once; the zero duration lets the
    // first phase finish where it begins.
    zone->SetPhases({{90.0f, 0.0f, 100.0f}, {90.0f, 10.0f, 50.0f}});

    runtime.RunFrames(1, Frame);
    EXPECT_EQ(zone->CurrentPhaseIndex(), 1);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 100.0f);
    runtime.RunFrames(1, Frame);
    // One frame is 0.25 of 10 s, so the radius moves by 50 * 0.025 = 1.25 from 100.
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 98.75f);
}

// A zero duration must not be used as a divisor; the end radius is reached and published in the
// frame in which the phase begins.
TEST_F(DangerZoneControllerTest, PhaseWithoutDurationJumpsToItsEndRadius) {
    zone->SetRoundDuration(10.0f);
    zone->SetPhases({{10.0f, 0.0f, 20.0f}});
    runtime.RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 20.0f);
    EXPECT_FLOAT_EQ(PublishedRadius(), 20.0f);
    EXPECT_EQ(zone->CurrentPhaseIndex(), 1) << "past the only phase";
}

// The phase begins at 0.25 s and would need 4 s, so the round ends while it is still running. This
// shows what the final frame does to the radius and that nothing moves afterwards.
TEST_F(DangerZoneControllerTest, RoundFinishedIsRaisedOnceAndTheZoneFreezes) {
    zone->SetRoundDuration(2.0f);
    zone->SetPhases({{2.0f, 4.0f, 30.0f}});
    int raised = 0;
    float radiusWhenRaised = 0.0f;
    // The radius is read inside the callback because the same frame changes it again after the
    // event.
    Engine::EventSubscription subscription = zone->OnRoundFinished().Subscribe([&] {
        ++raised;
        radiusWhenRaised = zone->CurrentRadius();
    });

    RunUntil(2.0f);
    EXPECT_EQ(raised, 0) << "no time left is not yet past the end";
    EXPECT_FLOAT_EQ(zone->RemainTime(), 0.0f);

    // This frame takes the clock to 2.25 s. The callback still sees 1.75 of 4 s, a radius of
    // 86.25; the phase then takes its last step to 2 of 4 s, which is 80.
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(radiusWhenRaised, 130.0f - 100.0f * (1.75f / 4.0f)) << "raised before the phase moves";
    const float frozenRadius = zone->CurrentRadius();
    EXPECT_FLOAT_EQ(frozenRadius, 130.0f - 100.0f * 0.5f);

    // Five more seconds: the clock stays at 2.25 s and the remaining time is held at zero instead
    // of going negative.
    runtime.RunFrames(20, Frame);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(zone->ElapsedTime(), 2.25f);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), frozenRadius);
    EXPECT_FLOAT_EQ(zone->RemainTime(), 0.0f);
}

// The duration is not set here, so the test relies on a new controller starting with zero. The
// first frame already puts the clock past that, and the four frames after it must not raise the
// event again.
TEST_F(DangerZoneControllerTest, ZeroRoundDurationEndsOnTheFirstFrame) {
    int raised = 0;
    Engine::EventSubscription subscription = zone->OnRoundFinished().Subscribe([&] { ++raised; });
    runtime.RunFrames(5, Frame);
    EXPECT_EQ(raised, 1);
}

TEST_F(DangerZoneControllerTest, ClockStandsStillAtTimeScaleZero) {
    zone->SetRoundDuration(30.0f);
    zone->SetPhases({{30.0f, 10.0f, 30.0f}});
    RunUntil(2.0f);
    const float radius = zone->CurrentRadius();

    // Frames go on running with their usual length, but the scaled time they add is zero, so
    // neither the clock nor the phase may move.
    Engine::Time::SetTimeScale(0.0f);
    runtime.RunFrames(40, Frame);
    EXPECT_FLOAT_EQ(zone->ElapsedTime(), 2.0f);
    EXPECT_FLOAT_EQ(zone->RemainTime(), 28.0f);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), radius);
    // The scale is set through a static call, so the test puts it back itself.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DangerZoneControllerTest, ProgressFollowsTheRadius) {
    zone->SetRoundDuration(20.0f);
    zone->SetStartRadius(100.0f);
    zone->SetPhases({{20.0f, 10.0f, 20.0f}});
    runtime.RunFrames(1, Frame); // the phase begins on this frame
    // The phase began at 0.25 s, so this is 5 of its 10 s: the radius is 100 - 80 * 0.5 = 60, and
    // the progress is the share of the start radius already lost, 1 - 60 / 100 = 0.4.
    RunUntil(5.25f);
    EXPECT_FLOAT_EQ(zone->CurrentRadius(), 60.0f);
    EXPECT_FLOAT_EQ(zone->Progress(), 0.4f);
    EXPECT_FLOAT_EQ(zone->RemainTime(), 14.75f);
}

// Dividing the radius by a start radius of zero would give NaN, which EXPECT_FLOAT_EQ does not
// accept as equal to anything.
TEST_F(DangerZoneControllerTest, ProgressOfAZoneWithoutStartRadiusIsZero) {
    zone->SetStartRadius(0.0f);
    zone->SetRoundDuration(5.0f);
    runtime.RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(zone->Progress(), 0.0f);
}

TEST_F(DangerZoneControllerTest, IsInRadiusMeasuresAllThreeAxesStrictly) {
    zone->SetStartRadius(10.0f);
    zone->SetRoundDuration(5.0f);
    runtime.RunFrames(1, Frame);

    struct Case {
        Vector3 position;
        bool inside;
    };
    // (6, 0, 8) is exactly 10 away and counts as outside, while (6, 0, 7.9) is about 9.92 away and
    // inside. The points on the y axis would both be inside if height were ignored. (7, 7.2, 0)
    // has no coordinate above 10 but lies about 10.04 away.
    const std::vector<Case> cases = {
        {Vector3(0, 0, 0), true},   {Vector3(6, 0, 8), false},    {Vector3(6, 0, 7.9f), true},
        {Vector3(0, 10, 0), false}, {Vector3(0, 9.9f, 0), true},  {Vector3(-9, 0, -4.4f), false},
        {Vector3(-7, 7, 0), true},  {Vector3(7, 7.2f, 0), false},
    };
    // One target is moved from case to case; no frame is needed in between, as the check reads the
    // position when it is called.
    Engine::Transform& target = GameObject::Create("Target")->transform();
    for (const Case& c : cases) {
        target.SetPosition(c.position);
        EXPECT_EQ(zone->IsInRadius(target), c.inside)
            << "(" << c.position.x << ", " << c.position.y << ", " << c.position.z << ")";
    }
}

} // namespace

/*
 * Checks how PlayerMovement turns joystick input into a heading, a position and an animator
 * parameter, on a bare leader object without the arena. Tests queue timed stick events in a
 * scripted source and then run frames, in which the movement picks up the joystick's direction.
 * The first push sets the heading at once, later ones turn it at a bounded rate, and letting go
 * does not stop the leader. The script and RunUntil both follow real time, so they carry on while
 * the game's time scale is zero.
 */
#include "Scripts/Gameplay/PlayerMovement.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::InputScriptEntry;
using Engine::Vector2;
using Engine::Vector3;
using Game::Gameplay::PlayerMovement;

namespace {

// Frames of a fiftieth of a second; the stick script runs on the same clock (real time since start).
constexpr double Frame = 0.02;

// A leader object with the movement and no controller (its transform moves), a joystick fed by a
// script, and the unit animator on the skin.
class PlayerMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler goes in first, so that whatever the rest of the set-up logs is recorded too.
        Engine::Debug::SetLogHandler(log);
        Game::Gameplay::RegisterGameplayTypes();
        Engine::SceneManager::CreateScene("Movement");
        Engine::Input::SetSource(source);
        joystick = Engine::GameObject::Create("Joystick")->AddComponent<Engine::Joystick>();
        Engine::GameObject* leader = Engine::GameObject::Create("Leader");
        movement = leader->AddComponent<PlayerMovement>();
        // Joystick and speed are handed over before the first frame, so the movement has both when
        // it starts to run.
        movement->Construct(joystick);
        movement->SetSpeed(2.0f);
        Engine::GameObject* skin = Engine::GameObject::Create("Skin");
        skin->transform().SetParent(&leader->transform());
        animator = skin->AddComponent<Engine::Animator>();
        // The controller supplies the velocityForward parameter and the Idle and Move states that
        // the tests read back.
        animator->SetRuntimeAnimatorController(
            assets.Load<Engine::AnimatorController>("Gameplay/Animations/Unit.asset.json"));
        movement->SetAnimator(animator);
    }
    void TearDown() override {
        // The streamed front() is evaluated only when the check fails, so it is not called on an
        // empty list.
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        Engine::Debug::ResetLogHandler();
    }

    // The stick goes to `direction` at `time` seconds.
    void Stick(double time, Vector2 direction) { source->Add(InputScriptEntry::Joystick(time, direction)); }
    void Release(double time) { source->Add(InputScriptEntry::JoystickRelease(time)); }
    // Runs frames up to `seconds` of clock time since the start.
    void RunUntil(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame. From 1.0 to 1.5 s the quotient should be
        // 25 but may come out just below, and the cast alone would cut it to 24. The target is an
        // absolute time, so a later call runs just the difference.
        const int frames = static_cast<int>((seconds - Engine::Time::realtimeSinceStartup()) / Frame + 0.5);
        runtime.RunFrames(frames, Frame);
    }
    Vector3 Position() const { return movement->transform().position(); }

    // Declared first, so it is built before the members below and destroyed after them.
    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    Engine::AssetDatabase assets{std::string(KELMORA_SOURCE_DIR) + "/assets"};
    std::shared_ptr<Engine::ScriptedInputSource> source = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Joystick* joystick = nullptr;
    PlayerMovement* movement = nullptr;
    Engine::Animator* animator = nullptr;
};

// Compares axis by axis, so that a failure shows which component is off, with `what` as its label.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(PlayerMovementTest, StandsStillUntilTheStickIsFirstPushed) {
    // A second passes with no stick event at all. The heading stays the zero vector, so it is not
    // a unit direction until the first push.
    RunUntil(1.0);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(Position(), Vector3::Zero());
    EXPECT_EQ(movement->CurrentDirection(), Vector3::Zero());
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(PlayerMovementTest, TheFirstPushTakesTheStickDirectionAtOnceAndStartsTheRunAnimation) {
    Stick(0.0, Vector2(0.0f, 1.0f));
    runtime.RunFrames(1, Frame);
    EXPECT_TRUE(movement->IsMoving());
    ExpectNear(movement->CurrentDirection(), Vector3(0.0f, 0.0f, 1.0f), 1e-6f, "heading");
    ExpectNear(Position(), Vector3(0.0f, 0.0f, 2.0f * 0.02f), 1e-5f, "one frame at speed 2");
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 1.0f);
    // The parameter is set in the frame of the push, while the state is read one frame later to
    // let the animator make the transition.
    runtime.RunFrames(1, Frame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
}

TEST_F(PlayerMovementTest, KeepsRunningInTheLastDirectionAfterTheStickIsReleased) {
    Stick(0.0, Vector2(1.0f, 0.0f));
    // Let go at 0.5 s, a sixth of the way through the run. Stopping there would leave x near 1
    // instead of 6.
    Release(0.5);
    RunUntil(3.0);
    EXPECT_TRUE(movement->IsMoving());
    ExpectNear(movement->CurrentDirection(), Vector3(1.0f, 0.0f, 0.0f), 1e-6f, "heading kept");
    // 150 frames of 0.02 s at speed 2: the leader never stopped.
    ExpectNear(Position(), Vector3(6.0f, 0.0f, 0.0f), 1e-3f, "distance run");
    EXPECT_LT(Engine::Quaternion::Angle(movement->transform().rotation(),
                                        Engine::Quaternion::LookRotation(Vector3(1.0f, 0.0f, 0.0f))),
              0.01f)
        << "the leader faces its heading";
}

TEST_F(PlayerMovementTest, AnyPushOfTheStickMovesAtFullSpeedAlongItsDirection) {
    // A push of about 0.004 in length still counts. The heading is normalised to 0.7071 on x and
    // z, and the step is the full 0.04 of one frame at speed 2, so the strength of the push has no
    // effect.
    Stick(0.0, Vector2(0.003f, 0.003f));
    runtime.RunFrames(1, Frame);
    const float half = 0.70710678f;
    ExpectNear(movement->CurrentDirection(), Vector3(half, 0.0f, half), 1e-5f, "normalised heading");
    ExpectNear(Position(), Vector3(half, 0.0f, half) * 0.04f, 1e-5f, "full speed");
}

// The heading turns about the vertical at most maxRotationSpeed degrees per second. The reversal is
// read in the frame that ends at 1.02 s, the first to turn, so the turn counts from 1 s.
TEST_F(PlayerMovementTest, AReversalTurnsTheHeadingAtTheBoundedRate) {
    Stick(0.0, Vector2(0.0f, 1.0f));
    // The time lies between the frames ending at 1.00 and 1.02 s, so rounding of the clock cannot
    // shift the event to another frame.
    Stick(1.01, Vector2(0.0f, -1.0f));
    RunUntil(1.0);
    const Vector3 start = movement->CurrentDirection();
    ExpectNear(start, Vector3(0.0f, 0.0f, 1.0f), 1e-6f, "heading before the reversal");

    // At 90 degrees per second, half a second of turning gives 45 degrees and two seconds the full
    // 180. The entry at 4 s shows that the turn ends on the target instead of going past it.
    const struct {
        double time;
        float degrees;
    } checkpoints[] = {{1.5, 45.0f}, {2.0, 90.0f}, {2.5, 135.0f}, {3.0, 180.0f}, {4.0, 180.0f}};
    for (const auto& checkpoint : checkpoints) {
        RunUntil(checkpoint.time);
        const Vector3 heading = movement->CurrentDirection();
        const std::string when = "at " + std::to_string(checkpoint.time) + " s";
        EXPECT_NEAR(Vector3::Angle(start, heading), checkpoint.degrees, 0.5f) << when;
        // Opposite vectors have no unique axis between them, so a turn not bound to the vertical
        // could tip the heading up or down here.
        EXPECT_FLOAT_EQ(heading.y, 0.0f) << when << ": the heading stays horizontal";
        EXPECT_NEAR(heading.Magnitude(), 1.0f, 1e-4f) << when;
    }
    ExpectNear(movement->CurrentDirection(), Vector3(0.0f, 0.0f, -1.0f), 1e-6f, "reversed");
}

TEST_F(PlayerMovementTest, AFasterTurnRateReversesSooner) {
    // At 180 degrees per second the turn that starts at 1 s has covered 90 degrees by 1.5 s and is
    // complete by 2 s.
    movement->SetMaxRotationSpeed(180.0f);
    Stick(0.0, Vector2(1.0f, 0.0f));
    Stick(1.01, Vector2(-1.0f, 0.0f));
    RunUntil(1.5);
    EXPECT_NEAR(Vector3::Angle(Vector3(1.0f, 0.0f, 0.0f), movement->CurrentDirection()), 90.0f, 0.5f);
    RunUntil(2.0);
    ExpectNear(movement->CurrentDirection(), Vector3(-1.0f, 0.0f, 0.0f), 1e-6f, "reversed after 1 s");
}

TEST_F(PlayerMovementTest, StandsStillAndIgnoresTheStickWhileGameTimeIsStopped) {
    Stick(0.0, Vector2(1.0f, 0.0f));
    // Falls due while the game is stopped, since the script runs on real time; TargetDirection
    // must still show the old direction afterwards.
    Stick(1.5, Vector2(0.0f, 1.0f));
    RunUntil(1.0);
    const Vector3 stoppedAt = Position();
    Engine::Time::SetTimeScale(0.0f);
    RunUntil(3.0);
    EXPECT_EQ(Position(), stoppedAt);
    ExpectNear(movement->CurrentDirection(), Vector3(1.0f, 0.0f, 0.0f), 1e-6f, "no turn while stopped");
    EXPECT_EQ(movement->TargetDirection(), Vector3(1.0f, 0.0f, 0.0f)) << "the stick is not even read";

    Engine::Time::SetTimeScale(1.0f);
    // One frame of 0.02 s turns the heading by at most about 1.8 degrees, so the check asks just
    // for a change.
    runtime.RunFrames(1, Frame);
    EXPECT_GT(Vector3::Angle(Vector3(1.0f, 0.0f, 0.0f), movement->CurrentDirection()), 0.0f)
        << "turning toward the stick once time runs again";
    EXPECT_NE(Position(), stoppedAt);
}

TEST_F(PlayerMovementTest, ATimeScaleBelowOneHundredthCountsAsStopped) {
    Stick(0.0, Vector2(1.0f, 0.0f));
    // The scale is not zero, so without the threshold the leader would creep 2 * 0.005 = 0.01 in
    // this second; the exact comparison with zero rules that out.
    Engine::Time::SetTimeScale(0.005f);
    RunUntil(1.0);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(Position(), Vector3::Zero());
}

TEST_F(PlayerMovementTest, AHiddenJoystickIsNoInput) {
    Stick(0.0, Vector2(1.0f, 0.0f));
    // Disabled before the first frame, the joystick hides a push that the script goes on holding,
    // so enabling it again starts the run without a new event.
    joystick->SetEnabled(false);
    RunUntil(0.5);
    EXPECT_FALSE(movement->IsMoving());
    joystick->SetEnabled(true);
    runtime.RunFrames(1, Frame);
    EXPECT_TRUE(movement->IsMoving());
}

TEST_F(PlayerMovementTest, ADisabledMovementDoesNothing) {
    Stick(0.0, Vector2(1.0f, 0.0f));
    RunUntil(0.5);
    const Vector3 stoppedAt = Position();
    // The leader is already running and would keep going even without input, so standing still
    // here comes from the disabling alone.
    movement->SetEnabled(false);
    RunUntil(1.0);
    EXPECT_EQ(Position(), stoppedAt);
}

} // namespace

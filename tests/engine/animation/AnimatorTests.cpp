/*
 * Checks an animator playing a small window controller: its start state, parameters, transitions,
 * direct Play calls, argument errors and place in the frame loop. Tests that need exact times call
 * Update with a chosen step; the others run whole frames through the runtime, which brings in time
 * scale, enabling and script order. Parameter mistakes and unknown states show up as warnings,
 * which the fixture's log handler collects as finished text.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class WarningRecorder : public ILogHandler {
public:
    void LogFormat(LogType logType, const Object*, std::string_view format,
                   const std::vector<FormatArg>& args) override {
        // Formatting happens here, so the tests can compare the final message. Other log types are
        // dropped.
        if (logType == LogType::Warning)
            warnings.push_back(FormatArgs(format, args));
    }
    void LogException(std::exception_ptr, const Object*) override {}

    std::vector<std::string> warnings;
};

// Initialised before any fixture exists, which works because the hash depends on the name alone.
const int IdleHash = Animator::StringToHash("Idle");
const int OpenHash = Animator::StringToHash("OpenWindow");
const int CloseHash = Animator::StringToHash("CloseWindow");

// Idle (looping) -> OpenWindow (0.5 s) by the trigger of that name; CloseWindow (0.25 s) from any state.
std::shared_ptr<AnimatorController> WindowController() {
    // The parameter defaults are neither zero nor false (1.5, true, 7), so a restored default
    // cannot be mistaken for an empty value.
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerParameter speed;
    speed.name = "velocityForward";
    speed.type = AnimatorControllerParameterType::Float;
    speed.defaultFloat = 1.5f;
    AnimatorControllerParameter walk;
    walk.name = "Walk";
    walk.type = AnimatorControllerParameterType::Bool;
    walk.defaultBool = true;
    AnimatorControllerParameter count;
    count.name = "Count";
    count.type = AnimatorControllerParameterType::Int;
    count.defaultInt = 7;
    controller->AddParameter(speed)
        .AddParameter(walk)
        .AddParameter(count)
        .AddParameter("OpenWindow", AnimatorControllerParameterType::Trigger)
        .AddParameter("CloseWindow", AnimatorControllerParameterType::Trigger)
        .AddState("Idle", 1.0f, true)
        .AddState("OpenWindow", 0.5f)
        .AddState("CloseWindow", 0.25f)
        .AddTransition("Idle", "OpenWindow", "OpenWindow")
        .AddAnyStateTransition("CloseWindow", "CloseWindow");
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::CreateScene("Test");
        Debug::SetLogHandler(log);
        host = GameObject::Create("Window");
        animator = host->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(WindowController());
    }
    void TearDown() override { Debug::ResetLogHandler(); }

    // The controller has a single layer, so index 0 is the whole animator.
    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

    EngineRuntime runtime;
    std::shared_ptr<WarningRecorder> log = std::make_shared<WarningRecorder>();
    // Plain pointers: the fixture does not delete the object or its component.
    GameObject* host = nullptr;
    Animator* animator = nullptr;
};

} // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateWithItsHashesLengthAndLoopFlag) {
    const AnimatorStateInfo state = State();
    EXPECT_EQ(state.shortNameHash(), IdleHash);
    // The full path is the layer name, a dot and the state name. WindowController sets no layer
    // name, so "Base Layer" is the default.
    EXPECT_EQ(state.fullPathHash(), Animator::StringToHash("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(state.length(), 1.0f);
    EXPECT_TRUE(state.loop());
    EXPECT_EQ(animator->layerCount(), 1);
}

TEST_F(AnimatorTest, NamedDefaultStateAndLayerNameShapeTheStartState) {
    auto controller = WindowController();
    // Without this the start state would be Idle, the first state added, as in the test above.
    controller->defaultState = "CloseWindow";
    controller->layerName = "Window";
    // Setting a controller on an animator that already has one starts it afresh in the new default
    // state.
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(State().shortNameHash(), CloseHash);
    EXPECT_EQ(State().fullPathHash(), Animator::StringToHash("Window.CloseWindow"));
}

TEST_F(AnimatorTest, WithoutControllerReportsTheEmptyStateAndWarnsOnParameters) {
    animator->SetRuntimeAnimatorController(nullptr);
    // Layer 0 may still be asked for although layerCount is 0; the answer is a default-built info
    // rather than an exception.
    EXPECT_EQ(State(), AnimatorStateInfo());
    EXPECT_EQ(animator->layerCount(), 0);
    animator->SetTrigger(OpenHash);
    EXPECT_EQ(log->warnings.size(), 1u);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(State(), AnimatorStateInfo());
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAreSetByNameOrHash) {
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    // A trigger is read through GetBool and starts unset.
    EXPECT_FALSE(animator->GetBool(OpenHash));

    // Values are written by hash and read by name, and the other way round, so both forms must
    // reach the same parameter.
    animator->SetFloat(Animator::StringToHash("velocityForward"), 3.0f);
    animator->SetBool("Walk", false);
    animator->SetInteger(Animator::StringToHash("Count"), -2);
    animator->SetTrigger("OpenWindow");
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("velocityForward")), 3.0f);
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Walk")));
    EXPECT_EQ(animator->GetInteger("Count"), -2);
    EXPECT_TRUE(animator->GetBool("OpenWindow"));
    animator->ResetTrigger(OpenHash);
    EXPECT_FALSE(animator->GetBool("OpenWindow"));
    EXPECT_TRUE(log->warnings.empty());
}

// Each of the four calls below leaves exactly one warning, in call order, which is why the
// messages can be checked by index.
TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    animator->SetFloat("Missing", 1.0f);
    animator->SetBool("velocityForward", true);
    animator->SetTrigger(Animator::StringToHash("Walk"));
    // Reading a Float as an Int gives 0; the stored 1.5 is not converted to 1.
    EXPECT_EQ(animator->GetInteger("velocityForward"), 0);
    ASSERT_EQ(log->warnings.size(), 4u);
    EXPECT_EQ(log->warnings[0], "Animator 'Window': parameter 'Missing' does not exist.");
    EXPECT_EQ(log->warnings[1], "Animator 'Window': parameter 'velocityForward' is a Float, not a Bool.");
    // The call passed a hash, so the message is expected to identify the parameter by that number.
    EXPECT_NE(log->warnings[2].find("hash " + std::to_string(Animator::StringToHash("Walk"))),
              std::string::npos);
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Walk"));
}

TEST_F(AnimatorTest, RebindRestoresDefaultStateAndParameters) {
    animator->SetFloat("velocityForward", 9.0f);
    animator->SetTrigger("OpenWindow");
    runtime.RunFrames(1, 0.1);
    // Left pending on purpose for Rebind: the frame above has already consumed "OpenWindow", so
    // this is the trigger that shows whether pending ones are cleared.
    animator->SetTrigger("CloseWindow");
    // The new trigger has not moved the state yet, since transitions wait for the next update.
    ASSERT_EQ(State().shortNameHash(), OpenHash);

    animator->Rebind();
    EXPECT_EQ(State().shortNameHash(), IdleHash);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 1.5f);
    EXPECT_FALSE(animator->GetBool("CloseWindow"));
}

TEST_F(AnimatorTest, TriggerTakesEffectAtTheNextUpdateAndIsConsumed) {
    animator->SetTrigger(OpenHash);
    EXPECT_EQ(State().shortNameHash(), IdleHash);

    // The transition is taken before the time is added: 0.1 s of the 0.5 s OpenWindow state gives
    // a normalised time of 0.2, not 0.
    animator->Update(0.1f);
    EXPECT_EQ(State().shortNameHash(), OpenHash);
    EXPECT_EQ(State().fullPathHash(), Animator::StringToHash("Base Layer.OpenWindow"));
    // The new state already played the update's time.
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.2f);
    EXPECT_FALSE(State().loop());
    EXPECT_FALSE(animator->GetBool(OpenHash));
}

TEST_F(AnimatorTest, TriggerWithoutTransitionFromTheCurrentStateStaysSet) {
    // Play switches at once. CloseWindow has no transition that listens to the OpenWindow trigger,
    // so nothing consumes it.
    animator->Play(CloseHash);
    animator->SetTrigger(OpenHash);
    animator->Update(0.1f);
    EXPECT_EQ(State().shortNameHash(), CloseHash);
    EXPECT_TRUE(animator->GetBool(OpenHash));
}

TEST_F(AnimatorTest, AnyStateTransitionWinsAndOnlyOneTransitionFiresPerUpdate) {
    animator->SetTrigger(OpenHash);
    animator->SetTrigger(CloseHash);
    // A step of zero still evaluates transitions. From Idle both triggers match; the any-state one
    // is taken and the other stays pending, as CloseWindow has no use for it.
    animator->Update(0.0f);
    EXPECT_EQ(State().shortNameHash(), CloseHash);
    EXPECT_TRUE(animator->GetBool(OpenHash));

    // The any-state transition restarts its own target.
    animator->Update(0.2f);
    animator->SetTrigger(CloseHash);
    // The state stood at 0.2 s of 0.25 s. Restarted, it plays 0.05 s, so 0.05 / 0.25 = 0.2;
    // without the restart it would read 1.0.
    animator->Update(0.05f);
    EXPECT_EQ(State().shortNameHash(), CloseHash);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.2f);
}

TEST_F(AnimatorTest, NormalisedTimeKeepsGrowingPastOne) {
    animator->Play("OpenWindow");
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.5f);
    // OpenWindow does not loop, and its time is not clamped at the end either: 0.5 + 0.5 / 0.5 =
    // 1.5.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 1.5f);
}

TEST_F(AnimatorTest, ZeroLengthStateCountsAsPlayedAtItsFirstUpdate) {
    auto controller = WindowController();
    controller->AddState("Blink", 0.0f);
    animator->SetRuntimeAnimatorController(controller);
    animator->Play("Blink");
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.0f);
    // Dividing time by length would be 0 / 0 here, so a zero length needs its own answer: 1, even
    // for a step of zero.
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayEntersAStateAtOnceByShortNameFullPathOrName) {
    // The last argument is a normalised start time, visible without any update in between.
    animator->Play(OpenHash, 0, 0.5f);
    EXPECT_EQ(State().shortNameHash(), OpenHash);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.5f);
    animator->Play(Animator::StringToHash("Base Layer.CloseWindow"));
    EXPECT_EQ(State().shortNameHash(), CloseHash);
    // Layer -1 is accepted, unlike the out-of-range layer 2 in the test of bad arguments.
    animator->Play("Idle", -1, 1.0f);
    EXPECT_EQ(State().shortNameHash(), IdleHash);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 1.0f);

    // An unknown state only warns; the current state keeps playing.
    animator->Play("Nowhere");
    EXPECT_EQ(State().shortNameHash(), IdleHash);
    ASSERT_EQ(log->warnings.size(), 1u);
    EXPECT_EQ(log->warnings[0], "Animator 'Window': state 'Nowhere' could not be found.");
    EXPECT_TRUE(animator->HasState(0, OpenHash));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Nowhere")));
    // HasState answers false for a layer that does not exist, where GetCurrentAnimatorStateInfo
    // throws.
    EXPECT_FALSE(animator->HasState(1, OpenHash));
}

TEST_F(AnimatorTest, BadArgumentsThrow) {
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), ArgumentOutOfRangeException);
    EXPECT_THROW(animator->Play(OpenHash, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(animator->Update(-0.1f), ArgumentOutOfRangeException);
    auto bad = WindowController();
    // A second "Idle" makes the description invalid, and the animator must refuse it when it is
    // set.
    bad->AddState("Idle", 1.0f);
    EXPECT_THROW(animator->SetRuntimeAnimatorController(bad), ArgumentException);
    EXPECT_NE(animator->runtimeAnimatorController(), bad);
}

TEST_F(AnimatorTest, FrameLoopAdvancesByScaledTimeOrUnscaledTimeInItsMode) {
    animator->Play("OpenWindow");
    runtime.RunFrames(1, 0.1);
    // One frame of 0.1 s in a 0.5 s state gives 0.2.
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.2f);

    // With a scale of 0 the frame's scaled time is 0, so the animator stands still.
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(1, 0.1);
    EXPECT_FLOAT_EQ(State().normalizedTime(), 0.2f);

    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    runtime.RunFrames(1, 0.1);
    // The scale is still 0, yet the frame adds its full 0.1 s: 0.2 + 0.2 = 0.4. The tolerance
    // allows for rounding in the sum.
    EXPECT_NEAR(State().normalizedTime(), 0.4f, 1e-6);
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorKeepsItsStateAndPendingTrigger) {
    animator->SetTrigger(OpenHash);
    animator->SetEnabled(false);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(State().shortNameHash(), IdleHash);
    EXPECT_TRUE(animator->GetBool(OpenHash));

    // Enabled again but on an inactive object: either condition alone is enough to hold the
    // animator.
    animator->SetEnabled(true);
    host->SetActive(false);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(State().shortNameHash(), IdleHash);

    host->SetActive(true);
    runtime.RunFrames(1, 0.1);
    // The trigger set before the pause was kept and fires in the first frame that updates the
    // animator again.
    EXPECT_EQ(State().shortNameHash(), OpenHash);
}

TEST_F(AnimatorTest, DestroyedAnimatorLeavesTheFrameLoop) {
    Object::Destroy(host);
    // These frames run after the destroy call; an entry left in the loop would reach a destroyed
    // animator.
    runtime.RunFrames(3, 0.1);
    GameObject* other = GameObject::Create("Other");
    Animator* second = other->AddComponent<Animator>();
    second->SetRuntimeAnimatorController(WindowController());
    runtime.RunFrames(1, 0.1);
    // The loop still serves new animators, once per frame: 0.1 s of the 1 s Idle state.
    EXPECT_FLOAT_EQ(second->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.1f);
}

namespace {

// Sets a trigger in Update and notes what LateUpdate and the next Update see.
class TriggerInUpdate : public MonoBehaviour {
public:
    // Must be set before the first frame, as Update and LateUpdate use it unchecked.
    Animator* animator = nullptr;
    int frame = 0;
    std::vector<int> seenInUpdate;
    std::vector<int> seenInLateUpdate;

    void Update() override {
        // Read before the trigger is set, so the note shows the state the frame began with.
        seenInUpdate.push_back(animator->GetCurrentAnimatorStateInfo(0).shortNameHash());
        if (frame++ == 0)
            animator->SetTrigger(OpenHash);
    }
    void LateUpdate() override {
        seenInLateUpdate.push_back(animator->GetCurrentAnimatorStateInfo(0).shortNameHash());
    }
};

} // namespace

TEST_F(AnimatorTest, TriggerSetInUpdateShowsFromTheNextFramesUpdate) {
    auto* script = host->AddComponent<TriggerInUpdate>();
    script->animator = animator;
    runtime.RunFrames(2, 0.1);
    // Animators update in PostLateUpdate, after both script callbacks. The trigger set in frame 1
    // is therefore acted on at the end of that frame, and frame 2 is the first to see OpenWindow.
    EXPECT_EQ(script->seenInUpdate, (std::vector<int>{IdleHash, OpenHash}));
    EXPECT_EQ(script->seenInLateUpdate, (std::vector<int>{IdleHash, OpenHash}));
}

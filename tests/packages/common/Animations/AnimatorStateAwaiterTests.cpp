/*
 * Steps a small animator controller frame by frame to check when AnimatorStateAwaiter ends a wait
 * and whether the result is true or false. A wait on a trigger's hash sets the trigger, unless the
 * state of that name is already current, and lasts until that state has played through; hash 0
 * waits for the current state and sets nothing. Once its trigger is set, a wait gives true even
 * when cancelled, while a cancelled current-state wait gives false. The awaiter looks before the
 * animator moves in the same frame, so an end reached in one frame is seen in the next.
 */
#include "engine/animation/Animator.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/common/Runtime/Animations/AnimatorStateAwaiter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Kelmora::Common::Animations::AnimatorStateAwaiter;

namespace {

// Keeps warnings only, already formatted. Tests compare the whole list, so a repeated warning
// fails as surely as a missing one.
class WarningRecorder : public ILogHandler {
public:
    void LogFormat(LogType logType, const Object*, std::string_view format,
                   const std::vector<FormatArg>& args) override {
        if (logType == LogType::Warning)
            warnings.push_back(FormatArgs(format, args));
    }
    void LogException(std::exception_ptr, const Object*) override {}

    std::vector<std::string> warnings;
};

// Has to match the awaiter's text exactly, as whole strings are compared.
const std::string LoopWarning = "Обнаружен зацикленый стейт. Невозможно дождаться конца анимации";
const int OpenHash = Animator::StringToHash("OpenWindow");
const int CloseHash = Animator::StringToHash("CloseWindow");
const int SpinHash = Animator::StringToHash("Spin");
const int StuckHash = Animator::StringToHash("Stuck");
const int HiddenHash = Animator::StringToHash("Hidden");

// Every frame is 0.125 s, so a 0.5 s state plays through in four animator updates.
constexpr double Frame = 0.125;

// Stuck is a trigger without a state or transition, so setting it moves nothing. Hidden is a state
// without a trigger, reached here only through Play. Spin is the one looping state. The
// transitions start from any state, so a trigger works whatever the window currently shows.
std::shared_ptr<AnimatorController> WindowController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("OpenWindow", AnimatorControllerParameterType::Trigger)
        .AddParameter("CloseWindow", AnimatorControllerParameterType::Trigger)
        .AddParameter("Spin", AnimatorControllerParameterType::Trigger)
        .AddParameter("Stuck", AnimatorControllerParameterType::Trigger)
        .AddState("Hidden", 0.5f)
        .AddState("OpenWindow", 0.5f)
        .AddState("CloseWindow", 0.5f)
        .AddState("Spin", 1.0f, true)
        .AddAnyStateTransition("OpenWindow", "OpenWindow")
        .AddAnyStateTransition("CloseWindow", "CloseWindow")
        .AddAnyStateTransition("Spin", "Spin");
    return controller;
}

// Exists only to supply a cancellation token tied to the life of a component.
class Owner : public MonoBehaviour {};

class AnimatorStateAwaiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::CreateScene("Test");
        Debug::SetLogHandler(log);
        host = GameObject::Create("Window");
        animator = host->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(WindowController());
        // Hidden has played through: the window rests.
        animator->Play(HiddenHash, 0, 1.0f);
        awaiter = std::make_unique<AnimatorStateAwaiter>(animator, destroy.Token());
    }
    // The log handler is global; left in place, it would go on receiving the output of later
    // tests.
    void TearDown() override { Debug::ResetLogHandler(); }

    TaskHandle<bool> Wait(int hash, CancellationToken token = {}) {
        // Start runs the wait up to its first suspension, so the trigger may be set, or the result
        // ready, before any frame has run.
        return Start(awaiter->WaitForComplete(hash, std::move(token)));
    }
    void Frames(int count) { runtime.RunFrames(count, Frame); }
    int CurrentState() const { return animator->GetCurrentAnimatorStateInfo(0).shortNameHash(); }

    // Order matters here: the runtime is built before the other members and destroyed after them,
    // and the awaiter goes before the source of the token it was given.
    EngineRuntime runtime;
    std::shared_ptr<WarningRecorder> log = std::make_shared<WarningRecorder>();
    GameObject* host = nullptr;
    Animator* animator = nullptr;
    CancellationTokenSource destroy;
    std::unique_ptr<AnimatorStateAwaiter> awaiter;
};

} // namespace

TEST_F(AnimatorStateAwaiterTest, TriggerWaitEndsOnceTheNewStateHasPlayedThrough) {
    TaskHandle<bool> wait = Wait(OpenHash);
    EXPECT_TRUE(animator->GetBool(OpenHash));
    EXPECT_FALSE(wait.IsCompleted());

    // Frame 1 enters the state (0.25 after the update); frames 2..4 bring it to 1.0, which frame 5's
    // Update sees.
    Frames(4);
    EXPECT_EQ(CurrentState(), OpenHash);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
    // The transition has used up the trigger.
    EXPECT_FALSE(animator->GetBool(OpenHash));
    EXPECT_TRUE(log->warnings.empty());
}

TEST_F(AnimatorStateAwaiterTest, AlreadyFinishedStateOfTheTriggersNameCompletesAtOnceWithoutTrigger) {
    animator->Play(OpenHash, 0, 1.0f);
    TaskHandle<bool> wait = Wait(OpenHash);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
    EXPECT_FALSE(animator->GetBool(OpenHash));
}

TEST_F(AnimatorStateAwaiterTest, StateOfTheTriggersNameStillPlayingIsAwaitedWithoutTrigger) {
    // A frame adds 0.125 / 0.5 = 0.25, so two frames take the state from 0.5 to 1.0 and the third
    // frame's Update sees the end.
    animator->Play(OpenHash, 0, 0.5f);
    TaskHandle<bool> wait = Wait(OpenHash);
    EXPECT_FALSE(animator->GetBool(OpenHash));
    Frames(2);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
}

TEST_F(AnimatorStateAwaiterTest, LoopingTargetStateWarnsAndGivesTrueWithoutWaitingForItsEnd) {
    TaskHandle<bool> wait = Wait(SpinHash);
    Frames(1);
    EXPECT_FALSE(wait.IsCompleted());
    // Frame 2's Update sees the new, looping state.
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(log->warnings, std::vector<std::string>{LoopWarning});
}

TEST_F(AnimatorStateAwaiterTest, SittingInALoopingStateWarnsAtOnce) {
    // At 0.3 the state has not reached an end, so the immediate result can come only from the
    // check for looping.
    animator->Play(SpinHash, 0, 0.3f);
    TaskHandle<bool> wait = Wait(SpinHash);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(log->warnings, std::vector<std::string>{LoopWarning});
}

TEST_F(AnimatorStateAwaiterTest, TriggerThatChangesNothingWaitsUntilCancelledAndThenGivesTrue) {
    CancellationTokenSource caller;
    TaskHandle<bool> wait = Wait(StuckHash, caller.Token());
    // 20 frames make 2.5 s, longer than any state in the controller, and the wait still does not
    // give up by itself.
    Frames(20);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(CurrentState(), HiddenHash);

    caller.Cancel();
    // Cancel does not complete the wait within the call; that happens in the next frame.
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
}

TEST_F(AnimatorStateAwaiterTest, CancellingDuringTheStatesPlayStillGivesTrue) {
    CancellationTokenSource caller;
    TaskHandle<bool> wait = Wait(OpenHash, caller.Token());
    Frames(2);
    caller.Cancel();
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
    // The state stands at 0.5 after two frames and 0.75 after the third, so it was the
    // cancellation that ended the wait, not the end of the animation.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
}

TEST_F(AnimatorStateAwaiterTest, EndedDestroyTokenGivesFalseAndLeavesTheAnimatorAlone) {
    destroy.Cancel();
    TaskHandle<bool> wait = Wait(OpenHash);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.Result());
    EXPECT_FALSE(animator->GetBool(OpenHash));
    // Runs a frame because a trigger set by mistake would show up as a state change only after an
    // animator update.
    Frames(1);
    EXPECT_EQ(CurrentState(), HiddenHash);
}

TEST_F(AnimatorStateAwaiterTest, CurrentStateWaitEndsAtTheFirstUpdateThatSeesTheEnd) {
    animator->Play(CloseHash, 0, 0.5f);
    TaskHandle<bool> wait = Wait(0);
    Frames(2);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
    EXPECT_FALSE(animator->GetBool(CloseHash));
}

TEST_F(AnimatorStateAwaiterTest, CurrentStateWaitOnAFinishedStateEndsAtOnce) {
    // SetUp left Hidden at 1.0, so there is nothing to wait for.
    TaskHandle<bool> wait = Wait(0);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.Result());
}

TEST_F(AnimatorStateAwaiterTest, CancelledCurrentStateWaitGivesFalse) {
    animator->Play(CloseHash, 0, 0.5f);
    CancellationTokenSource caller;
    TaskHandle<bool> wait = Wait(0, caller.Token());
    Frames(1);
    caller.Cancel();
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.Result());
}

TEST_F(AnimatorStateAwaiterTest, DestroyTokenEndingDuringACurrentStateWaitGivesFalse) {
    animator->Play(CloseHash, 0, 0.0f);
    TaskHandle<bool> wait = Wait(0);
    Frames(1);
    // The destroy token must be watched during the wait as well, not just checked when the call
    // begins.
    destroy.Cancel();
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.Result());
}

TEST_F(AnimatorStateAwaiterTest, DisposeCancelsTheWaitInFlight) {
    animator->Play(CloseHash, 0, 0.0f);
    TaskHandle<bool> wait = Wait(0);
    awaiter->Dispose();
    // A second Dispose must do no harm.
    awaiter->Dispose();
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.Result());
}

TEST_F(AnimatorStateAwaiterTest, WaitCancelledAsCurrentStateWaitMakesTheNextCallStartAFrameLater) {
    animator->Play(CloseHash, 0, 0.0f);
    CancellationTokenSource caller;
    TaskHandle<bool> first = Wait(0, caller.Token());
    caller.Cancel();
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());

    // The cancelled wait left its source held, so the next call first waits a frame.
    TaskHandle<bool> second = Wait(OpenHash);
    EXPECT_FALSE(animator->GetBool(OpenHash));
    Frames(1);
    EXPECT_EQ(CurrentState(), OpenHash);
    // The trigger went in one frame late. The state is at 0.25 after that frame and at 1.0 three
    // frames later, so its end is seen in the fifth frame after the call instead of being ready
    // for it.
    Frames(3);
    EXPECT_FALSE(second.IsCompleted());
    Frames(1);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(second.Result());
}

TEST_F(AnimatorStateAwaiterTest, NewerCallSupersedesACurrentStateWaitWhichGivesFalse) {
    animator->Play(CloseHash, 0, 0.0f);
    TaskHandle<bool> first = Wait(0);
    // The newer call cancels the first wait but holds its own trigger back until that wait has
    // ended.
    TaskHandle<bool> second = Wait(OpenHash);
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    // The newer call set its trigger in that frame's Update, without a frame of its own to wait.
    EXPECT_EQ(CurrentState(), OpenHash);
    Frames(3);
    EXPECT_FALSE(second.IsCompleted());
    Frames(1);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(second.Result());
}

TEST_F(AnimatorStateAwaiterTest, SupersededTriggerWaitEndsTrueAndItsReleaseCancelsTheNewerWait) {
    TaskHandle<bool> first = Wait(StuckHash);
    Frames(1);
    TaskHandle<bool> second = Wait(CloseHash);
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    // The older wait ends first, and its release cancels the newer one before that has set its
    // trigger. This is why the newer wait gives false although it was started with a trigger.
    EXPECT_FALSE(animator->GetBool(CloseHash));
}

TEST_F(AnimatorStateAwaiterTest, OwnersDestructionEndsTheWaitBeforeItsMemoryGoes) {
    auto* owner = host->AddComponent<Owner>();
    // The token comes from a component on the animator's own object, so destroying the object ends
    // the wait before the animator is read again.
    AnimatorStateAwaiter owned(animator, owner->GetCancellationTokenOnDestroy());
    TaskHandle<bool> wait = Start(owned.WaitForComplete(OpenHash, {}));
    Frames(1);
    Object::Destroy(host);
    Frames(3);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    // The trigger had been set before the destruction, so the cut-off wait still counts as true.
    EXPECT_TRUE(wait.Result());
}

TEST(AnimatorStateAwaiter, NeedsAnAnimator) {
    EngineRuntime runtime;
    // The missing animator is reported by the constructor and not by the first wait.
    EXPECT_THROW(AnimatorStateAwaiter(nullptr, CancellationToken::None()), ArgumentNullException);
}

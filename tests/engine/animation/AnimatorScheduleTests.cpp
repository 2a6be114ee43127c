/*
 * Checks when, and in which order, the player loop updates animators. Entering the default state
 * marks an animator's first update: the shared controller's Idle state carries a behaviour that
 * appends the object's name to a list. The tests make animators, run frames and compare that list.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Outlives the single test, so SetUp clears it.
std::vector<std::string> entered;

// Notes the animator's object when its default state is entered (at the animator's first update); the
// one on "Faulty" throws instead.
class EnterNote : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // All animators here share one controller, so the object's name decides which of them
        // fails.
        if (animator.gameObject().name() == "Faulty")
            throw std::runtime_error("broken state behaviour");
        entered.push_back(animator.gameObject().name());
    }
    std::shared_ptr<StateMachineBehaviour> Instantiate() const override {
        return std::make_shared<EnterNote>();
    }
};

class ExceptionCount : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, std::string_view, const std::vector<FormatArg>&) override {}
    void LogException(std::exception_ptr, const Object*) override { ++count; }
    int count = 0;
};

class AnimatorSchedule : public ::testing::Test {
protected:
    void SetUp() override {
        entered.clear();
        controller->AddState("Idle", 1.0f, true);
        // Index 0 is the Idle state added just above.
        controller->states[0].behaviours.push_back(std::make_shared<EnterNote>());
        Debug::SetLogHandler(log);
    }
    void TearDown() override { Debug::ResetLogHandler(); }

    Animator* Make(const std::string& name) {
        auto* animator = GameObject::Create(name, scene)->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    // Members are built in this order, so the runtime exists before CreateScene is called.
    EngineRuntime runtime;
    Scene scene = SceneManager::CreateScene("Schedule");
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    std::shared_ptr<ExceptionCount> log = std::make_shared<ExceptionCount>();
};

} // namespace

TEST_F(AnimatorSchedule, AnimatorsUpdateInTheOrderTheyWereMadeAndAFailingOneStopsNoOther) {
    Make("A");
    Make("Faulty");
    Animator* c = Make("C");
    Make("D");
    // C goes before any frame has run, so it is never entered, and the order of its neighbours
    // must survive the gap.
    Object::DestroyImmediate(&c->gameObject());
    Make("E");
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(entered, (std::vector<std::string>{"A", "D", "E"}));
    // The one exception comes from "Faulty"; D and E, made after it, were still updated.
    EXPECT_EQ(log->count, 1);
}

TEST_F(AnimatorSchedule, AnimatorMadeWhileThePhaseRunsIsFirstUpdatedAtItsNextRun) {
    // Systems of the same phase before and after the animators make one animator each, once.
    int made = 0;
    auto before = PlayerLoop::AddSystem(PlayerLoopTiming::PostLateUpdate, Animator::PlayerLoopOrder - 1, [&] {
        // The increment always yields a non-zero value, so this both tests and marks the step:
        // made goes 0 to 1 here and 1 to 2 in the later system, all in the first frame.
        if (made == 0 && ++made)
            Make("Before");
    });
    auto after = PlayerLoop::AddSystem(PlayerLoopTiming::PostLateUpdate, Animator::PlayerLoopOrder + 1, [&] {
        if (made == 1 && ++made)
            Make("After");
    });
    Make("Old");
    runtime.RunFrames(1, 0.1);
    // "Before" existed ahead of the animators' turn in this phase, yet it still has to wait for
    // the next run.
    EXPECT_EQ(entered, (std::vector<std::string>{"Old"}));
    Make("Outside");
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Old", "Before", "After", "Outside"}));
}

TEST_F(AnimatorSchedule, ClearingThePlayerLoopEndsTheUpdatesOfTheAnimatorsMadeBefore) {
    Animator* old = Make("Old");
    PlayerLoop::Clear();
    runtime.RunFrames(1, 0.1);
    Make("New");
    runtime.RunFrames(1, 0.1);
    // Old's update is gone for good, while an animator made after the clear is scheduled again.
    EXPECT_EQ(entered, (std::vector<std::string>{"New"}));
    EXPECT_FLOAT_EQ(old->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.0f);
}

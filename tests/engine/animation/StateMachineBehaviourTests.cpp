/*
 * Checks the behaviours attached to animator states, and then, separately, a position constraint.
 * The controller holds template behaviours; each animator plays its own copies, which write enter
 * and exit lines to a journal that a test or the container hands them. The journal must be in
 * place before the first update, because that is when the default state is entered. The constraint
 * test moves a follower to the weighted mean of two objects.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes "<name> enter <state>" and "<name> exit <state>" to a shared journal.
class Journal : public StateMachineBehaviour, public DI::Injectable<Journal> {
public:
    // Called by the container with the journal it has bound. Tests without a container assign
    // lines directly.
    void Construct(std::shared_ptr<std::vector<std::string>> injected) { lines = std::move(injected); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Write("enter", info); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Write("exit", info); }
    // The copy points to the same journal rather than duplicating it, and takes the name along
    // because each line begins with it.
    std::shared_ptr<StateMachineBehaviour> Instantiate() const override {
        auto copy = std::make_shared<Journal>();
        copy->SetName(name());
        copy->lines = lines;
        return copy;
    }

    // Null until it is assigned or injected; Write then records nothing.
    std::shared_ptr<std::vector<std::string>> lines;

private:
    // Any state other than Idle is written as "Walk", which holds only while the controller has
    // just these two states.
    void Write(const char* what, const AnimatorStateInfo& info) {
        if (lines)
            lines->push_back(name() + " " + what + " " +
                             (info.shortNameHash() == Animator::StringToHash("Idle") ? "Idle" : "Walk"));
    }
};

class Behaviours : public ::testing::Test {
protected:
    void SetUp() override {
        auto idle = std::make_shared<Journal>();
        idle->SetName("idle");
        auto walk = std::make_shared<Journal>();
        walk->SetName("walk");
        controller->AddParameter("Go", AnimatorControllerParameterType::Trigger)
            .AddParameter("Back", AnimatorControllerParameterType::Trigger)
            .AddParameter("Fast", AnimatorControllerParameterType::Bool)
            .AddState("Idle", 1.0f, true)
            .AddState("Walk", 1.0f, true)
            .AddTransition("Idle", "Walk", "Go")
            .AddTransition("Walk", "Idle", "Back");
        // The indices follow the AddState order above: 0 is Idle, 1 is Walk.
        controller->states[0].behaviours.push_back(idle);
        controller->states[1].behaviours.push_back(walk);
    }

    Animator* MakeAnimator(const std::string& name) {
        auto* animator = GameObject::Create(name, scene)->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    EngineRuntime runtime;
    Scene scene = SceneManager::CreateScene("Behaviours");
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
};

} // namespace

TEST_F(Behaviours, TheDefaultStateIsEnteredAtTheFirstUpdateAndTheOldStateExitsFirst) {
    Animator* animator = MakeAnimator("Hero");
    auto lines = std::make_shared<std::vector<std::string>>();
    // GetBehaviours returns the instances this animator plays, so the change takes effect without
    // touching the controller's own.
    for (Journal* journal : animator->GetBehaviours<Journal>())
        journal->lines = lines;

    EXPECT_TRUE(lines->empty()) << "nothing before the first update";
    animator->Update(0.1f);
    animator->SetTrigger("Go");
    // One update ends Idle and enters Walk, in that order.
    animator->Update(0.1f);
    // Play makes both calls itself: the last two journal lines appear with no further update.
    animator->Play("Idle");

    const std::vector<std::string> expected = {"idle enter Idle", "idle exit Idle", "walk enter Walk",
                                               "walk exit Walk", "idle enter Idle"};
    EXPECT_EQ(*lines, expected);
}

TEST_F(Behaviours, EachAnimatorPlaysItsOwnInstancesInjectedWithItsObject) {
    Animator* first = MakeAnimator("First");
    Animator* second = MakeAnimator("Second");
    auto injected = std::make_shared<std::vector<std::string>>();
    auto container = DI::DiContainer::Create();
    // The bound type is the shared pointer to the vector, the same type that Construct takes.
    container->BindInstance(injected);

    // Only the first animator's object is injected; the second one's behaviours keep a null
    // journal.
    container->InjectGameObject(first->gameObject());
    ASSERT_EQ(first->GetBehaviours<Journal>().size(), 2u);
    EXPECT_NE(first->GetBehaviours<Journal>()[0], second->GetBehaviours<Journal>()[0]);
    EXPECT_EQ(first->GetBehaviours<Journal>()[0]->lines, injected);
    EXPECT_EQ(second->GetBehaviours<Journal>()[0]->lines, nullptr);
    EXPECT_EQ(controller->states[0].behaviours[0]->name(), "idle") << "the controller's asset is left alone";

    first->Update(0.1f);
    second->Update(0.1f);
    // Both animators entered Idle, but the second had nowhere to write, so a single line remains.
    EXPECT_EQ(*injected, std::vector<std::string>{"idle enter Idle"});
}

TEST_F(Behaviours, TheAnimatorListsItsControllersParameters) {
    Animator* animator = MakeAnimator("Hero");
    const std::vector<AnimatorControllerParameter> parameters = animator->parameters();
    ASSERT_EQ(animator->parameterCount(), 3);
    // Parameters keep their declaration order, Go, Back, Fast, so index 2 is the third.
    EXPECT_EQ(parameters[2].name, "Fast");
    EXPECT_EQ(parameters[2].type, AnimatorControllerParameterType::Bool);
    EXPECT_EQ(parameters[2].nameHash(), Animator::StringToHash("Fast"));
    // An animator without a controller lists no parameters.
    EXPECT_TRUE(GameObject::Create("Bare", scene)->AddComponent<Animator>()->parameters().empty());
}

TEST(PositionConstraint, FollowsTheWeightedMeanOfItsSourcesEachFrame) {
    EngineRuntime runtime;
    Scene scene = SceneManager::CreateScene("Constraint");
    auto* follower = GameObject::Create("Follower", scene)->AddComponent<PositionConstraint>();
    auto* a = GameObject::Create("A", scene);
    auto* b = GameObject::Create("B", scene);
    a->transform().SetPosition(Vector3(0, 0, 0));
    b->transform().SetPosition(Vector3(4, 0, 8));

    // AddSource returns the index of the new source.
    EXPECT_EQ(follower->AddSource({&a->transform(), 1.0f}), 0);
    EXPECT_EQ(follower->AddSource({&b->transform(), 3.0f}), 1);
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(follower->transform().position(), Vector3(0, 0, 0)) << "inactive until switched on";

    follower->SetConstraintActive(true);
    runtime.RunFrames(1, 0.1);
    // The weights sum to 4, so x = (0 * 1 + 4 * 3) / 4 = 3 and z = (0 * 1 + 8 * 3) / 4 = 6.
    EXPECT_EQ(follower->transform().position(), Vector3(3, 0, 6));

    // Removing A moves B down to index 0, so weight 3 is found there and index 1 no longer exists.
    follower->RemoveSource(0);
    EXPECT_EQ(follower->sourceCount(), 1);
    EXPECT_EQ(follower->GetSource(0).weight, 3.0f);
    EXPECT_THROW(follower->RemoveSource(1), ArgumentOutOfRangeException);
    // With the last source gone the weights sum to 0 and there is no mean to compute; the follower
    // keeps its position.
    follower->RemoveSource(0);
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(follower->transform().position(), Vector3(3, 0, 6)) << "no weight: it stays";
}

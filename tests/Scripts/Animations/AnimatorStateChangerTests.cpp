/*
 * Tests the component that passes parameter values to an animator and remembers them, so that a
 * model switched off and on again shows the same state. The fixture loads the units' real
 * controller, so the parameter names and kinds are those of the game. The tests set values through
 * the changer, toggle the model and then read the animator directly. Where the stored values
 * matter, the animator is reset by hand in between.
 */
#include "Scripts/Animations/AnimatorConstants.h"
#include "Scripts/Animations/AnimatorStateChanger.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"

#include "tests/support/LogCapture.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Animator;
using Game::Animations::AnimatorConstants;
using Game::Animations::AnimatorStateChanger;

namespace {

// A model with the units' animator controller: "velocityForward" (float), "Move" and "Walk" (triggers).
class StateChanger : public ::testing::Test {
protected:
    void SetUp() override {
        Game::Gameplay::RegisterGameplayTypes();
        Engine::SceneManager::CreateScene("Animations");
        // Captures the log from here on, as some tests count warnings; TearDown has to uninstall
        // it again.
        log = TestSupport::LogCapture::Install();
        Engine::AssetDatabase assets(std::string(KELMORA_SOURCE_DIR) + "/assets");
        model = Engine::GameObject::Create("Model");
        // Switched off before the components are added, so neither wakes during set-up and each
        // test decides when that happens.
        model->SetActive(false);
        animator = model->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(
            assets.Load<Engine::AnimatorController>("Gameplay/Animations/Unit.asset.json"));
        changer = model->AddComponent<AnimatorStateChanger>();
    }
    void TearDown() override { log->Uninstall(); }
    void Frames(int count) { runtime.RunFrames(count, 0.1); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    Engine::GameObject* model = nullptr;
    Animator* animator = nullptr;
    AnimatorStateChanger* changer = nullptr;
};

// A value set too early must not be lost: it stays out of the animator while the model is off and
// arrives when the model is first switched on.
TEST_F(StateChanger, ASetterBeforeTheModelWakesIsRememberedAndAppliedWhenEnabled) {
    changer->SetFloat(AnimatorConstants::VelocityFloatName, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 0.0f) << "not set while inactive";
    model->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 1.0f);
}

TEST_F(StateChanger, AFloatOnANameTheAnimatorLacksIsNeitherSetNorRemembered) {
    model->SetActive(true);
    changer->SetFloat(Animator::StringToHash("jump"), 1.0f);
    EXPECT_TRUE(changer->RememberedIds().empty());
    // Switching off and on replays what is remembered. If "jump" had been kept, it would be passed
    // to the animator at this point.
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 0) << "nothing was passed to the animator";
}

TEST_F(StateChanger, ReEnablingAppliesTheRememberedValuesInTheOrderFirstSetAndFiresTriggersAgain) {
    model->SetActive(true);
    changer->SetTrigger(AnimatorConstants::WalkTriggerName);
    changer->SetFloat(AnimatorConstants::VelocityFloatName, 0.3f);
    changer->SetTrigger(AnimatorConstants::MoveTriggerName);
    // A second value for the same name replaces 0.3 but keeps its place, so the order checked
    // below stays Walk, velocity, Move.
    changer->SetFloat(AnimatorConstants::VelocityFloatName, 0.7f);
    // One frame lets the controller take a transition, which uses up the Move trigger. Without
    // this the trigger would still be set from the first call and the last check would prove
    // nothing.
    Frames(1);
    EXPECT_FALSE(animator->GetBool(AnimatorConstants::MoveTriggerName)) << "consumed by a transition";
    EXPECT_EQ(changer->RememberedIds(),
              (std::vector<int>{AnimatorConstants::WalkTriggerName, AnimatorConstants::VelocityFloatName,
                                AnimatorConstants::MoveTriggerName}));

    model->SetActive(false);
    animator->Rebind(); // the engine resets a model switched off; ours keeps its state, so reset it here
    model->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 0.7f);
    // Both triggers are read before another frame runs, since a transition could consume them
    // again.
    EXPECT_TRUE(animator->GetBool(AnimatorConstants::WalkTriggerName));
    EXPECT_TRUE(animator->GetBool(AnimatorConstants::MoveTriggerName));
}

TEST_F(StateChanger, AModelSwitchedOffRunningShowsItRunningAgain) {
    model->SetActive(true);
    changer->SetFloat(AnimatorConstants::VelocityFloatName, 1.0f);
    model->SetActive(false);
    animator->Rebind();
    // Makes sure the reset really cleared the value, so that the 1.0 at the end can only come from
    // switching the model on.
    ASSERT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 0.0f);
    model->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 1.0f);
}

// The first setter fixes a name's kind. The later Bool and Integer calls leave the 0.5 alone and
// log one warning each, which gives the count of 2, and the name is remembered once.
TEST_F(StateChanger, ANameKeepsTheKindItWasFirstSetWith) {
    model->SetActive(true);
    changer->SetFloat(AnimatorConstants::VelocityFloatName, 0.5f);
    changer->SetBool(AnimatorConstants::VelocityFloatName, true);
    changer->SetInteger(AnimatorConstants::VelocityFloatName, 3);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 0.5f);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 2);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "is remembered as Float; the Bool value is ignored"));
    EXPECT_EQ(changer->RememberedIds(), (std::vector<int>{AnimatorConstants::VelocityFloatName}));
}

// Here the changer's own Rebind is called, not the animator's, and it must bring the animator's
// value back to 0 while the model is still on.
TEST_F(StateChanger, RebindPutsTheAnimatorBack) {
    model->SetActive(true);
    changer->SetFloat(AnimatorConstants::VelocityFloatName, 1.0f);
    changer->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorConstants::VelocityFloatName), 0.0f);
}

} // namespace

/*
 * Checks that an animator controller written as JSON loads through the asset database, that an
 * inconsistent one is refused, and that an animator created from a template plays the controller
 * it names. Each test writes its files below the runtime's data path, loads them and inspects the
 * result. Only the last test runs a frame, to see a trigger change the state.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace Engine;

namespace {

// The default state is not the first in the list, so taking the first one would be noticed. The
// layer name and the transition's source state are left out, which lets the load test check their
// defaults.
const char* ControllerFile = R"({
  "type": "Engine.AnimatorController",
  "fields": {
    "defaultState": "Hidden",
    "parameters": [
      {"name": "OpenWindow", "type": "Trigger"},
      {"name": "velocityForward", "type": "Float", "defaultFloat": 0.5}
    ],
    "states": [
      {"name": "Idle", "length": 2, "loop": true},
      {"name": "Hidden", "length": 0},
      {"name": "OpenWindow", "length": 0.5}
    ],
    "transitions": [{"to": "OpenWindow", "trigger": "OpenWindow"}]
  }
})";

// The controller path is relative to the database root, so that file must be written there before
// the template is used.
const char* WindowTemplate = R"({
  "objects": [{"id": 1, "name": "Window",
               "components": [{"type": "Engine.Animator", "id": 2,
                               "fields": {"controller": "Animations/Window.asset.json",
                                          "updateMode": "UnscaledTime"}}]}]
})";

class AnimatorAsset : public ::testing::Test {
protected:
    // The animation types are registered before anything loads, because the files refer to them by
    // name. The folder is created here, as opening a file for writing does not create directories.
    void SetUp() override {
        RegisterAnimationTypes();
        SceneManager::CreateScene("Test");
        root = runtime.PersistentDataPath() / "assets";
        std::filesystem::create_directories(root / "Animations");
        database = std::make_shared<AssetDatabase>(root);
    }

    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // test loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    EngineRuntime runtime;
    std::filesystem::path root;
    std::shared_ptr<AssetDatabase> database;
};

} // namespace

TEST_F(AnimatorAsset, ControllerLoadsFromItsJsonFile) {
    Write("Animations/Window.asset.json", ControllerFile);
    auto controller = database->Load<AnimatorController>("Animations/Window.asset.json");
    EXPECT_EQ(controller->layerName, "Base Layer");
    EXPECT_EQ(controller->defaultState, "Hidden");
    ASSERT_EQ(controller->parameters.size(), 2u);
    EXPECT_EQ(controller->parameters[0].type, AnimatorControllerParameterType::Trigger);
    EXPECT_FLOAT_EQ(controller->parameters[1].defaultFloat, 0.5f);
    ASSERT_EQ(controller->states.size(), 3u);
    EXPECT_TRUE(controller->states[0].loop);
    EXPECT_FLOAT_EQ(controller->states[2].length, 0.5f);
    ASSERT_EQ(controller->transitions.size(), 1u);
    // A transition without a source state loads with an empty one.
    EXPECT_TRUE(controller->transitions[0].from.empty());
}

TEST_F(AnimatorAsset, InvalidControllerFileIsRejectedWhenLoaded) {
    // The only state is "Idle" and no parameters are declared, so both the target and the trigger
    // of the transition refer to nothing.
    Write("Animations/Broken.asset.json", R"({"type": "Engine.AnimatorController",
        "fields": {"states": [{"name": "Idle"}], "transitions": [{"to": "Open", "trigger": "Open"}]}})");
    EXPECT_THROW(database->Load<AnimatorController>("Animations/Broken.asset.json"), Exception);
}

TEST_F(AnimatorAsset, AnimatorFromATemplatePlaysTheControllerItNames) {
    Write("Animations/Window.asset.json", ControllerFile);
    Write("Window.prefab.json", WindowTemplate);
    auto original = database->Load<ObjectTemplate>("Window.prefab.json");
    GameObject* window = Instantiate(original);
    auto* animator = window->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // No frame has run yet: the default state and the default parameter value are already in force
    // after instantiation.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash(), Animator::StringToHash("Hidden"));
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 0.5f);

    animator->SetTrigger("OpenWindow");
    // The trigger is taken up within this one frame and the whole step counts towards the new
    // state: 0.25 s of a length of 0.5 s gives a normalized time of 0.5.
    runtime.RunFrames(1, 0.25);
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.shortNameHash(), Animator::StringToHash("OpenWindow"));
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.5f);
}

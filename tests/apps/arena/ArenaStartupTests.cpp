/*
 * Drives the Demo scene from start-up to the main menu and on into the round, checking the
 * services its container hands out, the lines logged and which scenes are loaded. The fixture
 * builds on FirstScene, which loads Demo and supplies the container, the log and the location; it
 * adds the loading screen and a loop that steps frames until a location is reached. That loop
 * records in screenShown whether the screen was active on the way, and the flag stays set until a
 * test clears it. The two container tests look at the state right after SetUp and run no frames.
 */
#include "Scripts/Analytics/MainAnalyticEventsSender.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/LoadingUIController.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Loading/UI/LoadingUI.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "Scripts/Scene/IStageLoader.h"
#include "apps/arena/ArenaTypes.h"
#include "tests/apps/arena/FirstScene.h"
#include "packages/ads/Runtime/IAdsService.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/common/Runtime/FloatEqualityComparer.h"
#include "packages/common/Runtime/IEqualityComparer.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"
#include "tests/support/LogCapture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/web/WebTransfers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The first scene with its loading screen.
class ArenaStartup : public ArenaTests::FirstScene {
protected:
    void SetUp() override {
        FirstScene::SetUp();
        // The base SetUp has to come first, because it loads the scene and sets the context used
        // here.
        ui = context->Container().Resolve<Game::Loading::UI::LoadingUI*>();
    }
    // Frames until the recorded location is `id`, noting whether the screen showed meanwhile.
    bool RunUntilLocation(const std::string& id, int maxFrames = 400) {
        // The condition is tested before each step, so a location already reached returns at once
        // without a frame. At the default 400 frames of 0.05 s the wait covers 20 s of the manual
        // clock before it gives up with false.
        for (int frame = 0; frame < maxFrames; ++frame) {
            // While no location is recorded the optional is empty and compares unequal to any id,
            // so the wait goes on. The screen must be down too, so a location recorded under a
            // screen that is still up does not end the wait.
            if (location->CurrentLocationId() == id && !ui->IsActive())
                return true;
            screenShown = screenShown || ui->IsActive();
            Frame();
        }
        return false;
    }
    bool Logged(const std::string& line) const { return log->Contains(Engine::LogType::Log, line); }

    Game::Loading::UI::LoadingUI* ui = nullptr;
    bool screenShown = false;
};

TEST_F(ArenaStartup, TheFirstSceneBindsTheLoadingServicesOnceEach) {
    Engine::DI::DiContainer& container = context->Container();
    // Both resolves return shared pointers, so equality here means the same object and not merely
    // equal contents.
    EXPECT_EQ(container.Resolve<std::shared_ptr<Game::Loading::ILoadingUIController>>(),
              container.Resolve<std::shared_ptr<Game::Loading::ILoadingUIController>>());
    EXPECT_EQ(container.Resolve<std::shared_ptr<Game::Loading::SceneLoader>>(),
              container.Resolve<std::shared_ptr<Game::Loading::SceneLoader>>());
    auto comparer = container.Resolve<std::shared_ptr<Kelmora::Common::IEqualityComparer<float>>>();
    EXPECT_EQ(comparer, container.Resolve<std::shared_ptr<Kelmora::Common::IEqualityComparer<float>>>());
    // The pairs differ by about 0.000009 and 0.00002, so the comparer's tolerance must lie between
    // those two.
    EXPECT_TRUE(comparer->Equals(1.0f, 1.000009f));
    EXPECT_FALSE(comparer->Equals(1.0f, 1.00002f));
    EXPECT_NE(container.Resolve<std::shared_ptr<Game::Scene::IStageLoader>>(), nullptr);
    EXPECT_EQ(ui->gameObject().name(), "LoadingScreen") << "the loading screen template, cloned in place";
    auto settings = container.Resolve<std::shared_ptr<Game::Gameplay::GameplaySettings>>();
    EXPECT_EQ(settings->MainMenuScene().RuntimeKey(), "MainMenu");
    EXPECT_EQ(settings->GameplayScene().RuntimeKey(), "Gameplay");
}

TEST_F(ArenaStartup, TheFirstSceneSendsTheGameEventsThroughTheAnalyticsSenderAndHasTheAdsService) {
    Engine::DI::DiContainer& container = context->Container();
    auto sender = container.Resolve<std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender>>();
    EXPECT_NE(dynamic_cast<Game::Analytics::MainAnalyticEventsSender*>(sender.get()), nullptr);
    EXPECT_EQ(sender, container.Resolve<std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender>>());
    auto ads = container.Resolve<std::shared_ptr<Kelmora::Ads::IAdsService>>();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->IsInitialized()) << "nothing starts the ads yet";
}

TEST_F(ArenaStartup, StartUpLoadsTheMainMenuUnderTheScreenAndTheStartButtonSwitchesToTheRound) {
    EXPECT_FALSE(location->CurrentLocationId().has_value());
    ASSERT_TRUE(RunUntilLocation("MainMenu"));
    EXPECT_TRUE(screenShown);
    EXPECT_TRUE(Logged("Start-up: loading screen shown, main menu loading from file://"));
    EXPECT_TRUE(Logged("Start-up: loading bar at 1"));
    EXPECT_TRUE(Logged("Start-up: loading screen hidden"));
    EXPECT_TRUE(Logged("Location: MainMenu"));
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("MainMenu").isLoaded());
    // Demo stays loaded beside the menu, so its container and services live on while content
    // scenes change.
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Demo").isLoaded());

    auto script = std::make_shared<Engine::ScriptedInputSource>();
    // The click time is absolute on the start-up clock, so it is set from the present time, 0.1 s
    // or about two frames ahead.
    script->Add(Engine::InputScriptEntry::Click(Engine::Time::realtimeSinceStartup() + 0.1, "StartButton"));
    Engine::Input::SetSource(script);
    // Still true from the first wait; without the reset the check below would pass even if no
    // screen came up for the round.
    screenShown = false;
    ASSERT_TRUE(RunUntilLocation("Gameplay"));
    EXPECT_TRUE(screenShown);
    EXPECT_TRUE(Logged("Location: Gameplay"));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("MainMenu").isLoaded());
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Gameplay").isLoaded());
    EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Exception), 0);
}

} // namespace

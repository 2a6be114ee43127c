#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Gameplay/Spawners/BotSpawner.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"

#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Game::Gameplay::GameResult;

namespace {

// The game's own round scene (assets/Scenes/Gameplay.scene.json) on the manual clock, with the services
// the first scene binds in the game bound here by hand, as GameplayTests::ArenaScenario does.
class WholeRound : public ::testing::Test {
protected:
    static constexpr double Step = 0.05;

    void SetUp() override {
        Engine::Debug::SetLogHandler(log);
        Kelmora::Common::CommonTypes::Register();
        Game::Gameplay::RegisterGameplayTypes();
        Engine::DI::Contexts::Attach();

        database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
        auto settings = database->Load<Game::Gameplay::GameplaySettings>(
            "Resources/Gameplay/GameplaySettings.asset.json");
        GameplayTests::InstallFirstSceneServices(settings, analytics, haptics, session.Token());

        Engine::SceneManager::LoadScene("Gameplay");
        runtime.RunFrames(1, Step);
        Engine::DI::SceneContext* context =
            Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName("Gameplay"));
        ASSERT_NE(context, nullptr) << "the gameplay scene did not load";
        container = context->ContainerPointer();
        state = container->Resolve<std::shared_ptr<Game::Gameplay::GameStateController>>();
        windows = container->Resolve<Kelmora::UI::WindowsSystem::WindowManager*>();
        player = container->Resolve<Game::Gameplay::CrowdLeaderPlayer*>();
    }

    void TearDown() override {
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        state.reset();
        container.reset();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::Debug::ResetLogHandler();
    }

    std::vector<int> EndRoundWindows() const {
        std::vector<int> placements;
        for (const auto& request : windows->MainRequests())
            if (const auto* data = dynamic_cast<const Game::UI::EndRoundWindow::Data*>(request.Request.Data().get()))
                placements.push_back(data->Placement);
        return placements;
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<GameplayTests::RecordingAnalyticEventsSender> analytics =
        std::make_shared<GameplayTests::RecordingAnalyticEventsSender>();
    std::shared_ptr<GameplayTests::RecordingHapticController> haptics =
        std::make_shared<GameplayTests::RecordingHapticController>();
    Engine::CancellationTokenSource session;
    std::shared_ptr<Game::Gameplay::GameStateController> state;
    Kelmora::UI::WindowsSystem::WindowManager* windows = nullptr;
    Game::Gameplay::CrowdLeaderPlayer* player = nullptr;
};

TEST_F(WholeRound, RunsFromSpawnToPlacementWithAScriptedJoystick) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(analytics->levelStarts, 1);
    auto* spawner = Engine::GameObject::FindObjectOfType<Game::Gameplay::BotSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Bots().size(), 5u) << "one bot per template";
    EXPECT_EQ(state->Leaders().size(), 6u) << "the player and the five bots are in play";

    // The player walks squares through the middle, where the free units wait, then lets go.
    const double start = Engine::Time::realtimeSinceStartup();
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    const Engine::Vector2 legs[] = {Engine::Vector2(0.0f, -1.0f), Engine::Vector2(1.0f, 0.0f),
                                    Engine::Vector2(0.0f, 1.0f), Engine::Vector2(-1.0f, 0.0f)};
    for (int i = 0; i < 16; ++i)
        source->Add(Engine::InputScriptEntry::Joystick(start + 4.0 * i, legs[i % 4]));
    source->Add(Engine::InputScriptEntry::JoystickRelease(start + 64.0));
    Engine::Input::SetSource(source);

    const int roundFrames = static_cast<int>(90.0 / Step) + 40;
    for (int frame = 0; frame < roundFrames && analytics->levelEnds.empty(); ++frame)
        runtime.RunFrames(1, Step);
    ASSERT_EQ(analytics->levelEnds.size(), 1u) << "the round ends by time or by capture";
    EXPECT_TRUE(state->IsGameOver());
    // A defeat or a capture asks for the window a second later.
    runtime.RunFrames(static_cast<int>(1.5 / Step), Step);

    const auto& end = analytics->levelEnds[0];
    EXPECT_GE(end.place, 1);
    EXPECT_LE(end.place, 7) << "six leaders, or one more once the player has fallen";
    if (end.place == 1)
        EXPECT_TRUE(end.result == GameResult::WinByTimer || end.result == GameResult::WinByCapturingAll);
    else
        EXPECT_EQ(end.result, GameResult::Defeat);
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{end.place});
    EXPECT_EQ(analytics->levelEnds.size(), 1u) << "reported once";
}

} // namespace

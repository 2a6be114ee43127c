#pragma once

#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"

#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GameplayTests {

// The gameplay scene that the game's settings name (assets/Resources/Gameplay/GameplaySettings.asset.json,
// "gameplayScene": the scene the scene loader opens) on the manual clock, loaded through the content
// stand-in from the game's "gameplay" bundle, with the services the first scene binds in the game bound
// here by hand, as ArenaScenario does. The scene is loaded and its first frame run in SetUp.
class GameplayRound : public ::testing::Test {
protected:
    static constexpr double Step = 0.05;

    void SetUp() override;
    void TearDown() override;

    void Frames(int count) { runtime.RunFrames(count, Step); }
    // Scripts the joystick: squares through the middle, where the free units wait, 4 s a leg, then lets
    // go after 64 s.
    void WalkSquares();

    Engine::EngineRuntime runtime;
    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Game::Gameplay::GameplaySettings> settings;
    std::string sceneName;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<RecordingAnalyticEventsSender> analytics =
        std::make_shared<RecordingAnalyticEventsSender>();
    std::shared_ptr<RecordingHapticController> haptics = std::make_shared<RecordingHapticController>();
    Engine::CancellationTokenSource session;
    std::shared_ptr<Game::Gameplay::GameStateController> state;
    Kelmora::UI::WindowsSystem::WindowManager* windows = nullptr;
    Game::Gameplay::CrowdLeaderPlayer* player = nullptr;
};

} // namespace GameplayTests

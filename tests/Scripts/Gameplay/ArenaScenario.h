#pragma once

#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"
#include "tests/Scripts/Gameplay/TestLeader.h"

#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Math/Vector3.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameplayTests {

// Binds in the project context what the game's first scene binds for the round: the settings, the skin
// selection, the haptic controller, the game's analytics, a window manager, the session token and the
// audio module (assets/Audio/AudioModuleSettings).
void InstallFirstSceneServices(std::shared_ptr<Game::Gameplay::GameplaySettings> settings,
                               std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender> sender,
                               std::shared_ptr<Game::Haptics::HapticController> haptic,
                               Engine::CancellationToken token);
// Starts loading the audio module's mixer, as start-up does; it completes in a later frame.
void InitializeFirstSceneAudio(Engine::DI::DiContainer& container, Engine::CancellationToken token);

// The test arena (assets/Scenes/TestArena.scene.json) loaded on the manual clock: ground with its
// navigation mesh, a rock and a cat carrier tagged "Obstacle", the gameplay installer and a canvas. The
// project context comes from its template in assets/Resources; the gameplay settings of
// assets/Resources/Gameplay are bound there as well, as the first scene's installer binds them in the
// game, with the application-wide services the round asks for: the skin selection, recording fakes of
// the haptic controller and the game's analytics, a window manager and the session token. Leaders come
// from the test leader template (tests/Scripts/Gameplay/assets; speed 0, so their members stay where a
// test puts them) with the game's label template, bots from the game's bot template through
// CrowdLeaderBot::Factory, units from the unit templates through CrowdUnit::Factory. The arena's player
// leader ("Player", from the game's player template) waits inactive, so that it meddles with no test
// that does not ask for it (ActivatePlayer). One frame is one physics step.
class ArenaScenario : public ::testing::Test {
protected:
    static constexpr double Step = 0.02;

    void SetUp() override;
    void TearDown() override;

    TestLeader* SpawnLeader(const Engine::Vector3& position);
    Game::Gameplay::CrowdUnit* SpawnUnit(const Engine::Vector3& position, const std::string& kind = "Cat");
    // `count` members made and added directly, parked one after another from `first`, `gap` apart.
    std::vector<Game::Gameplay::CrowdUnit*>
    GiveMembers(Game::Gameplay::CrowdLeader& leader, int count, const Engine::Vector3& first,
                const Engine::Vector3& gap = Engine::Vector3(2.0f, 0.0f, 0.0f));
    void Frames(int count) { runtime.RunFrames(count, Step); }
    // The arena's player leader, moved to `position` and activated (it starts on the next frame).
    Game::Gameplay::CrowdLeaderPlayer* ActivatePlayer(const Engine::Vector3& position);
    // A bot of one of the game's bot templates (BotCorgi: the bot graph, its sensors, ten starting units)
    // at `position`, registered with the round state as the bot spawner does.
    Game::Gameplay::CrowdLeaderBot* SpawnBot(const Engine::Vector3& position);

    Engine::EngineRuntime runtime;
    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Game::Gameplay::GameplaySettings> settings;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<Game::Gameplay::CrowdUnit::Factory> unitFactory;
    std::shared_ptr<RecordingAnalyticEventsSender> analytics =
        std::make_shared<RecordingAnalyticEventsSender>();
    std::shared_ptr<RecordingHapticController> haptics = std::make_shared<RecordingHapticController>();
    Engine::CancellationTokenSource session;
    std::shared_ptr<Game::Gameplay::GameStateController> state;
    Kelmora::UI::WindowsSystem::WindowManager* windows = nullptr;
    Game::Gameplay::CrowdLeaderPlayer* player = nullptr;
    // The test's own templates (tests/Scripts/Gameplay/assets), which name the test-only leader.
    std::shared_ptr<Engine::AssetDatabase> fixtures;
    std::shared_ptr<Engine::ObjectTemplate> leaderTemplate;
    std::shared_ptr<Engine::ObjectTemplate> labelTemplate;
};

} // namespace GameplayTests

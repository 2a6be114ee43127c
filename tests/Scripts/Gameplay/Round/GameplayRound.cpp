/*
 * Brings up the gameplay scene for a round test, scripts the player's joystick and takes
 * everything down again. SetUp works in a fixed order: log, types and contexts, asset database,
 * the services the scene expects, then the load itself. Only after that can the state, windows and
 * player be resolved from the scene's container. TearDown judges the recorded log and undoes the
 * process-wide settings.
 */
#include "tests/Scripts/Gameplay/Round/GameplayRound.h"

#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"
#include "tests/Scripts/Gameplay/ContentScene.h"

#include "packages/common/Runtime/CommonTypes.h"
#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/assets/AssetSceneSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"

namespace GameplayTests {

void GameplayRound::SetUp() {
    Engine::Debug::SetLogHandler(log);
    // The spawners' picks come from the process-wide pick generator: every round starts it afresh, so a
    // round plays the same whichever tests ran before it.
    Kelmora::Common::Extensions::LinqExtensions::Random() = {};
    // Types are registered before the settings asset and the scene are read, since both are built
    // from them.
    Kelmora::Common::CommonTypes::Register();
    Game::Gameplay::RegisterGameplayTypes();
    Engine::DI::Contexts::Attach();

    database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    Engine::AssetDatabase::SetMain(database);
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    settings =
        database->Load<Game::Gameplay::GameplaySettings>("Resources/Gameplay/GameplaySettings.asset.json");
    // Comes before the load request, so the services are there when the next frame loads the
    // scene.
    InstallFirstSceneServices(settings, analytics, haptics, session.Token());

    auto load = RequestContentScene(runtime, settings->GameplayScene().RuntimeKey());
    Frames(1);
    // A failed ASSERT leaves SetUp at once, so Result() below isn't read from a failed load.
    // TearDown still runs then, and resetting the empty pointers does nothing.
    ASSERT_EQ(load.Status(), Engine::Content::ContentOperationStatus::Succeeded)
        << Engine::DescribeException(load.OperationException());
    sceneName = load.Result().Scene().name();
    Engine::DI::SceneContext* context =
        Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName(sceneName));
    ASSERT_NE(context, nullptr) << "the gameplay scene '" << sceneName << "' did not load";
    // Held as a shared pointer, so the container stays alive for the test until TearDown lets it
    // go.
    container = context->ContainerPointer();
    InitializeFirstSceneAudio(*container, session.Token());
    state = container->Resolve<std::shared_ptr<Game::Gameplay::GameStateController>>();
    windows = container->Resolve<Kelmora::UI::WindowsSystem::WindowManager*>();
    player = container->Resolve<Game::Gameplay::CrowdLeaderPlayer*>();
}

void GameplayRound::TearDown() {
    EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
    // The state came out of the container, so it is released first, while the runtime is still
    // alive.
    state.reset();
    container.reset();
    // The main database is process-wide, so it is cleared to keep the next test from finding this
    // one's.
    Engine::AssetDatabase::SetMain(nullptr);
    Engine::Debug::ResetLogHandler();
}

void GameplayRound::WalkSquares() {
    // Script times are absolute, so each is offset by the clock at the moment of the call.
    const double start = Engine::Time::realtimeSinceStartup();
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    const Engine::Vector2 legs[] = {Engine::Vector2(0.0f, -1.0f), Engine::Vector2(1.0f, 0.0f),
                                    Engine::Vector2(0.0f, 1.0f), Engine::Vector2(-1.0f, 0.0f)};
    // Sixteen legs of 4 s make four squares. Leg 5 starts at 20 s and uses legs[1], a push along
    // positive x. The four directions add up to zero, so each square is meant to close on itself.
    for (int i = 0; i < 16; ++i)
        source->Add(Engine::InputScriptEntry::Joystick(start + 4.0 * i, legs[i % 4]));
    // The last leg starts at 60 s, so releasing at 64 s gives it the same length as the others.
    source->Add(Engine::InputScriptEntry::JoystickRelease(start + 64.0));
    Engine::Input::SetSource(source);
}

} // namespace GameplayTests

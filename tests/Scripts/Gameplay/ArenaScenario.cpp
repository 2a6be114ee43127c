/*
 * Builds the arena that the gameplay scenario tests run in, and offers helpers to fill it with
 * leaders, bots and units. SetUp registers types, opens the asset databases, queues the
 * project-wide bindings and only then loads the scene, whose container supplies the factories and
 * services that the helpers use. TearDown fails a test that logged an error or exception, then
 * drops the container handles and resets the global database and log handler for the next test.
 */
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"

#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/obek/Runtime/AudioModuleInstaller.h"
#include "packages/obek/Runtime/Settings/IAudioSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/GameObject.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

namespace GameplayTests {

using Game::Gameplay::CrowdUnit;

// Only registers an installer with the project context, so it has to be called before the scene
// load that needs these bindings. The lambda captures its arguments by value because it can run
// after this function has returned; the shared pointers keep the services alive until then.
void InstallFirstSceneServices(std::shared_ptr<Game::Gameplay::GameplaySettings> settings,
                               std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender> sender,
                               std::shared_ptr<Game::Haptics::HapticController> haptic,
                               Engine::CancellationToken token) {
    Engine::DI::ProjectContext::AddInstaller([settings, sender, haptic, token](Engine::DI::DiContainer& project) {
        project.BindInstance(settings);
        project.Bind<Game::Gameplay::PlayerSkinSelection>().AsSingle();
        project.Bind<Game::Haptics::HapticController>().FromInstance(haptic).AsSingle();
        project.Bind<Game::Analytics::IMainAnalyticEventsSender>().FromInstance(sender).AsSingle();
        project.Bind<Kelmora::UI::WindowsSystem::WindowManager>().FromNewComponentOnNewGameObject().AsSingle();
        project.Bind<Kelmora::GameCamera::ICameraUtility>().To<FlatCameraUtility>().AsSingle();
        // Bound under the Session id, so a consumer has to ask for the token by that id and cannot
        // confuse it with another cancellation token.
        project.Bind<Engine::CancellationToken>()
            .WithId(Kelmora::Common::CancellationTokenIds::Session)
            .FromInstance(token)
            .AsSingle();
        // The audio module, as the first scene's installer component installs it.
        Engine::GameObject* audio = Engine::GameObject::Create("AudioModule");
        // The bindings belong to the project rather than to one scene, so the object that carries
        // the installer must outlive scene loads too.
        Engine::GameObject::DontDestroyOnLoad(audio);
        auto* installer = audio->AddComponent<Kelmora::AudioModule::AudioModuleInstaller>();
        // Reads from the main database, which SetUp therefore sets before it loads the scene. The
        // settings go in ahead of Install, which runs the installer's bindings.
        installer->SetSettings(Engine::AssetDatabase::Main()->Load<Kelmora::AudioModule::AudioModuleSettings>(
            "Audio/AudioModuleSettings.asset.json"));
        project.Install(*installer);
    });
}

// Nobody awaits the task: Forget lets it run on by itself, and the token is the caller's means of
// cancelling it.
void InitializeFirstSceneAudio(Engine::DI::DiContainer& container, Engine::CancellationToken token) {
    container.Resolve<std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings>>()->Initialize(token).Forget();
}

void ArenaScenario::SetUp() {
    // Installed first, so that problems logged during the rest of the set-up are recorded and fail
    // the test in TearDown.
    Engine::Debug::SetLogHandler(log);
    Kelmora::Common::CommonTypes::Register();
    Game::Gameplay::RegisterGameplayTypes();
    // The leader template in the test assets names this test-only type, so it has to be registered
    // before that template is used.
    Engine::TypeRegistry::Register<TestLeader>();
    Engine::DI::Contexts::Attach();

    database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    Engine::AssetDatabase::SetMain(database);
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    settings =
        database->Load<Game::Gameplay::GameplaySettings>("Resources/Gameplay/GameplaySettings.asset.json");
    // A second database rooted in the test folder. It is not made the main one, so lookups through
    // AssetDatabase::Main() still go to the game's assets.
    fixtures = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) +
                                                       "/tests/Scripts/Gameplay/assets");
    leaderTemplate = fixtures->Load<Engine::ObjectTemplate>("ArenaLeader.prefab.json");
    labelTemplate = database->Load<Engine::ObjectTemplate>("Gameplay/UI/LeaderUI.prefab.json");
    InstallFirstSceneServices(settings, analytics, haptics, session.Token());

    Engine::SceneManager::LoadScene("TestArena");
    // The loaded scene is looked up only after one frame has run; the assertion below stops the
    // set-up if the arena has no context by then.
    Frames(1);
    Engine::DI::SceneContext* context =
        Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName("TestArena"));
    ASSERT_NE(context, nullptr) << "the arena did not load";
    container = context->ContainerPointer();
    InitializeFirstSceneAudio(*container, session.Token());
    unitFactory = container->Resolve<std::shared_ptr<CrowdUnit::Factory>>();
    state = container->Resolve<std::shared_ptr<Game::Gameplay::GameStateController>>();
    windows = container->Resolve<Kelmora::UI::WindowsSystem::WindowManager*>();
    player = container->Resolve<Game::Gameplay::CrowdLeaderPlayer*>();
}

void ArenaScenario::TearDown() {
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
    // The handles into the arena's container are let go while the runtime and the main database
    // are still in place.
    unitFactory.reset();
    state.reset();
    container.reset();
    Engine::AssetDatabase::SetMain(nullptr);
    Engine::Debug::ResetLogHandler();
}

// Created through the container so that the leader gets its dependencies injected; the position
// and label template are set afterwards. Unlike SpawnBot, this does not add the leader to the
// round state.
TestLeader* ArenaScenario::SpawnLeader(const Engine::Vector3& position) {
    TestLeader* leader = Game::Gameplay::ComponentPrefabFactory<TestLeader>(container).Create(leaderTemplate);
    leader->transform().SetPosition(position);
    leader->SetLeaderUIPrefab(labelTemplate);
    return leader;
}

Game::Gameplay::CrowdLeaderPlayer* ArenaScenario::ActivatePlayer(const Engine::Vector3& position) {
    // Moved while still inactive, so the player is already at its place when it starts.
    player->transform().SetPosition(position);
    player->gameObject().SetActive(true);
    return player;
}

Game::Gameplay::CrowdLeaderBot* ArenaScenario::SpawnBot(const Engine::Vector3& position) {
    auto bots = container->Resolve<std::shared_ptr<Game::Gameplay::CrowdLeaderBot::Factory>>();
    Game::Gameplay::CrowdLeaderBot* bot =
        bots->Create(database->Load<Engine::ObjectTemplate>("Gameplay/Bots/BotCorgi.prefab.json"));
    bot->transform().SetPosition(position);
    // The factory alone is not relied on for this: the helper itself enters the bot in the round
    // state.
    state->AddLeader(*bot);
    return bot;
}

// The kind is the file name of a unit template: "Cat" loads Gameplay/Units/Cat.prefab.json.
CrowdUnit* ArenaScenario::SpawnUnit(const Engine::Vector3& position, const std::string& kind) {
    CrowdUnit* unit = unitFactory->Create(
        database->Load<Engine::ObjectTemplate>("Gameplay/Units/" + kind + ".prefab.json"));
    unit->transform().SetPosition(position);
    return unit;
}

std::vector<CrowdUnit*> ArenaScenario::GiveMembers(Game::Gameplay::CrowdLeader& leader, int count,
                                                   const Engine::Vector3& first, const Engine::Vector3& gap) {
    std::vector<CrowdUnit*> members;
    for (int i = 0; i < count; ++i) {
        // With the default gap of (2, 0, 0), three members from the origin stand at x = 0, 2 and
        // 4. A count of zero or less gives an empty list.
        members.push_back(SpawnUnit(first + gap * static_cast<float>(i)));
        leader.AddUnit(*members.back());
    }
    return members;
}

} // namespace GameplayTests

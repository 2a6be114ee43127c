/*
 * Builds and tears down the world in which the window tests run, and supplies their frame, wait
 * and click helpers. SetUp creates the window manager object first, then fills a container with
 * fakes and real services, injects the manager from it, and finally builds a round around the
 * manager. The helpers all advance time through Frames, so web transfers get their turn before
 * every frame.
 */
#include "tests/Scripts/UI/RoundWindows.h"

#include "Scripts/DangerZone/DangerZoneController.h"

#include "packages/asset-loader/DatabasePrefabFactory.h"
#include "packages/asset-loader/IPrefabFactory.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/ui/Runtime/WindowsSystem/Installer/WindowsSystemInstaller.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebTransfers.h"

namespace RoundUiTests {

using namespace Kelmora::UI;

void RoundWindows::SetUp() {
    SceneLoaderScenario::SetUp();
    gameAssets = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    gameplaySettings = Settings("Arena");
    Engine::Input::SetSource(input);
    Engine::GameObject* managerObject = Engine::GameObject::Create("WindowManager");
    managerObject->AddComponent<WindowsSystem::WindowContainer>();
    managerObject->AddComponent<WindowsSystem::WindowManager>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();

    container = Engine::DI::DiContainer::Create();
    container->Bind<Kelmora::Common::Lockable::DoorKeeper>().AsSingle();
    container->Bind<Kelmora::GameCamera::IUiCamera>().FromInstance(
        std::shared_ptr<Kelmora::GameCamera::IUiCamera>(std::make_shared<FixedUiCamera>()));
    container->Bind<Kelmora::AssetLoader::IPrefabFactory>().FromInstance(
        std::shared_ptr<Kelmora::AssetLoader::IPrefabFactory>(
            std::make_shared<Kelmora::AssetLoader::DatabasePrefabFactory>(gameAssets, container)));
    // The path resolver is the game's own cache asset, so windows are looked up under the paths
    // that the game uses.
    container->Install<WindowsSystem::Installer::WindowsSystemInstaller>(
        std::shared_ptr<WindowsSystem::IWindowPathResolver>(
            gameAssets->Load<WindowsSystem::WindowPathCache::WindowPathResourceCache>(
                "Settings/WindowPathResourceCache.asset.json")));
    container->Bind<Game::Loading::SceneLoader>().FromInstance(loader);
    // The fixture keeps its own pointers to the analytics, settings and user id fakes, so a test
    // can inspect or change the very objects that the windows receive.
    container->Bind<Game::Analytics::IMainAnalyticEventsSender>().FromInstance(
        std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender>(analytics));
    container->Bind<Game::Settings::ISettings>().FromInstance(std::shared_ptr<Game::Settings::ISettings>(switches));
    container->BindInstance(gameplaySettings);
    container->Bind<Kelmora::Common::VersionCode::IVersionCodeProvider>().FromInstance(
        std::shared_ptr<Kelmora::Common::VersionCode::IVersionCodeProvider>(std::make_shared<FixedVersionCode>()));
    container->Bind<Kelmora::Backend::User::IUserIdProvider>().FromInstance(
        std::shared_ptr<Kelmora::Backend::User::IUserIdProvider>(userIds));
    // The current facts are read, changed and set back, so that everything except the version
    // keeps its value.
    Engine::ApplicationFacts facts = Engine::Application::facts();
    facts.version = "0.1.0";
    Engine::Application::SetFacts(facts);
    // The manager object was created before the container existed, so it gets its dependencies
    // here, after all the bindings are in place and before the round uses it.
    container->InjectGameObject(*managerObject);
    manager = container->Resolve<WindowsSystem::WindowManager*>();

    // The zone never runs: these rounds end only when a test ends them.
    Engine::GameObject* zoneObject = Engine::GameObject::Create("DangerZone");
    zoneObject->SetActive(false);
    auto* zone = zoneObject->AddComponent<Game::DangerZone::DangerZoneController>();
    Engine::GameObject* leader = Engine::GameObject::Create("Player");
    // The player also stays inactive; the round needs only a reference to it, not a running crowd.
    leader->SetActive(false);
    auto* player = leader->AddComponent<Game::Gameplay::CrowdLeaderPlayer>();
    round = std::make_shared<Game::Gameplay::GameStateController>(zone, manager, player, analytics,
                                                                   session.Token());
    round->Initialize();
}

void RoundWindows::TearDown() {
    // The round is released before the container, and both before the base fixture takes down the
    // rest.
    round.reset();
    container.reset();
    // The time scale is global, so a test that ends while the game is stopped would otherwise pass
    // that on to the next one.
    Engine::Time::SetTimeScale(1.0f);
    SceneLoaderScenario::TearDown();
}

void RoundWindows::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Frames advance by a fixed step regardless of the wall clock, so without this wait a loop
        // of them could run out before a transfer makes progress.
        Engine::Web::WebTransfers::WaitForActivity(5);
        runtime.RunFrames(1, Frame);
    }
}

// The condition is tested before each frame, so nothing runs if it already holds, and once more
// after the last frame. The default limit of 200 frames covers 10 s at 0.05 s each; a limit of 0
// only tests the condition.
bool RoundWindows::RunUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done())
            return true;
        Frames(1);
    }
    return done();
}

void RoundWindows::Click(const std::string& target) {
    // Real time is used for the stamp, so the click still arrives when a window or the end of a
    // round has stopped game time.
    input->Add(Engine::InputScriptEntry::Click(Engine::Time::realtimeSinceStartup(), target));
    Frames(1);
}

} // namespace RoundUiTests

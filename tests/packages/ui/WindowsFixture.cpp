/*
 * Builds the window test scene in SetUp, steps it frame by frame for the tests and checks the
 * captured log in TearDown. The order in SetUp matters: types are registered before assets load,
 * and all bindings are made before the manager's object is injected. The counting resolver and
 * factory wrap the real ones and are what the container hands out, so window opens pass through
 * the counters.
 */
#include "tests/packages/ui/WindowsFixture.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "packages/asset-loader/DatabasePrefabFactory.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/ui/Runtime/Filter/IUIFilter.h"
#include "packages/ui/Runtime/WindowsSystem/Installer/WindowsSystemInstaller.h"
#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"

namespace UiTests {

using namespace Kelmora::UI;

void Windows::SetUp() {
    // Installed first, so that errors logged during the rest of the setup count in TearDown too.
    log = TestSupport::LogCapture::Install();
    UiTypes::Register();
    RegisterTestWindows();
    database = std::make_shared<Engine::AssetDatabase>(KELMORA_SOURCE_DIR);
    Engine::SceneManager::CreateScene("Windows");

    input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Input::SetSource(input);
    managerObject = Engine::GameObject::Create("WindowManager");
    managerObject->AddComponent<WindowsSystem::WindowContainer>();
    managerObject->AddComponent<WindowsSystem::WindowManager>();
    eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();

    container = Engine::DI::DiContainer::Create();
    container->Bind<Kelmora::Common::Lockable::DoorKeeper>().AsSingle();
    container->Bind<Kelmora::GameCamera::IUiCamera>().FromInstance(
        std::shared_ptr<Kelmora::GameCamera::IUiCamera>(camera));
    prefabs = std::make_shared<CountingPrefabFactory>(
        std::make_shared<Kelmora::AssetLoader::DatabasePrefabFactory>(database, container));
    container->Bind<Kelmora::AssetLoader::IPrefabFactory>().FromInstance(
        std::shared_ptr<Kelmora::AssetLoader::IPrefabFactory>(prefabs));
    // Needs the database created above. The call is virtual, so a derived fixture can serve
    // another kind of path asset.
    resolver = std::make_shared<CountingResolver>(LoadPathAsset());
    container->Install<WindowsSystem::Installer::WindowsSystemInstaller>(
        std::shared_ptr<WindowsSystem::IWindowPathResolver>(resolver));
    BindMore(*container);
    container->InjectGameObject(*managerObject);

    manager = container->Resolve<WindowsSystem::WindowManager*>();
    // The container hands out the interface, while the tests read state of the concrete filter.
    // The cast would give null if another implementation were bound.
    filter = dynamic_cast<Filter::UIFilter*>(container->Resolve<Filter::IUIFilter*>());
    locker = container->Resolve<std::shared_ptr<Kelmora::Common::Lockable::IInputLocker>>();
}

std::shared_ptr<WindowsSystem::IWindowPathResolver> Windows::LoadPathAsset() {
    return database->Load<WindowsSystem::WindowPathCache::WindowPathResourceCache>(
        "tests/packages/ui/assets/TestWindowPaths.asset.json");
}

void Windows::TearDown() {
    // Only exceptions and errors count here; warnings pass.
    if (expectCleanLog) {
        EXPECT_EQ(log->Count(Engine::LogType::Exception), 0);
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0);
    }
    // Reached even when the checks above fail, because EXPECT does not return, so the earlier
    // handler is back for the next test.
    log->Uninstall();
}

// Tests the condition before each frame, so work that is already done costs no frame, and once
// more after the last one. The default limit of 100 frames covers 5 s of the manual clock.
bool Windows::RunUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done())
            return true;
        Frames(1);
    }
    return done();
}

WindowsSystem::WindowContainer& Windows::Root() const {
    return manager->Container();
}

bool Windows::ClickCloses(const std::string& button, const WindowsSystem::BaseWindow& window) {
    // Noted before the click, so a window that was already closing is not credited to it.
    const bool closing = window.IsBeingClosed();
    Engine::InputScriptEntry click;
    // Stamped with the current time, so the click is due as soon as the next frame runs.
    click.time = Engine::Time::realtimeSinceStartup();
    click.action = Engine::InputScriptAction::Click;
    click.target = button;
    input->Add(click);
    Frames(1);
    return !closing && window.IsBeingClosed();
}

} // namespace UiTests

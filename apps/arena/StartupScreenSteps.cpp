/*
 * Runs the loading screen sequence as a coroutine started from Start, while Update separately
 * watches the current location and logs its changes. Construct has to supply the services before
 * Start, which does nothing without the controller and the scene loader. The coroutine works on
 * its own copies and shares no fields with Update.
 */
#include "apps/arena/StartupScreenSteps.h"

#include "engine/assets/TypeDescription.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Arena {

void StartupScreenSteps::Describe(Engine::TypeDescription<StartupScreenSteps>& type) {
    (void)type;
}

void StartupScreenSteps::Construct(
    std::shared_ptr<Game::Loading::ILoadingUIController> loadingUIController,
    std::shared_ptr<Game::Loading::SceneLoader> sceneLoader,
    std::shared_ptr<Game::Scene::CurrentLocationProvider> currentLocationProvider,
    Game::Loading::UI::LoadingUI* loadingUI, Engine::CancellationToken sessionToken) {
    this->loadingUIController = std::move(loadingUIController);
    this->sceneLoader = std::move(sceneLoader);
    this->currentLocationProvider = std::move(currentLocationProvider);
    this->loadingUI = loadingUI;
    this->sessionToken = std::move(sessionToken);
}

void StartupScreenSteps::Start() {
    // Nobody awaits the task; the component carries on with its frames while it runs.
    if (loadingUIController && sceneLoader)
        Run(loadingUIController, sceneLoader, loadingUI, sessionToken).Forget();
}

void StartupScreenSteps::Update() {
    if (!currentLocationProvider)
        return;
    const std::optional<std::string>& location = currentLocationProvider->CurrentLocationId();
    // An empty loggedLocation differs from any value, so the first location is logged, and later
    // ones only when they change.
    if (location && location != loggedLocation) {
        loggedLocation = location;
        Engine::Debug::Log("Location: " + *location);
    }
}

// Static, with parameters taken by value, so the steps after each co_await don't reach into a
// component that may be gone by then.
Engine::Task<void> StartupScreenSteps::Run(std::shared_ptr<Game::Loading::ILoadingUIController> loading,
                                           std::shared_ptr<Game::Loading::SceneLoader> sceneLoader,
                                           Engine::Ref<Game::Loading::UI::LoadingUI> view,
                                           Engine::CancellationToken session) {
    Game::Loading::LoadingProgressDisposableGuard screen = loading->ShowLoadingScreen();
    // Not awaited: the fake progress runs alongside the steps below.
    loading->AnimateFakeProgress(session).Forget();
    loading->ShowLoadingBar();
    loading->UpdateText("Инициализация сессии");
    loading->UpdateText("Загружаем локализацию и скачиваем базовый контент");
    loading->UpdateText("Загружаем ресурсы");
    Engine::Debug::Log("Start-up: loading screen shown, main menu loading from " +
                       Engine::Content::ContentSystem::Options().remoteBaseUrl);
    co_await sceneLoader->LoadMainMenu();
    // Awaited before the bar is read and hidden, so the log shows its value after the animation.
    co_await loading->AnimateProgress(1.0f, session);
    if (view && view->LoadingBar())
        Engine::Debug::Log(Engine::Format("Start-up: loading bar at {0}", view->LoadingBar()->Progress()));
    loading->HideLoadingBar();
    // Released explicitly, not at the end of the coroutine, so the check below sees the state
    // after the release.
    screen.Dispose();
    if (view && !view->IsActive())
        Engine::Debug::Log("Start-up: loading screen hidden");
}

} // namespace Arena

/*
 * Switches between content scenes as a chain of coroutines: show the screen, unload the recorded
 * scene, load the next one, then record it. Each public switch passes a shared pointer to the
 * loader into a static coroutine, which keeps the loader alive across its suspensions. The
 * switches share currentScene; it is written only after a load succeeds and is not cleared by an
 * unload, so UnloadCurrent asks the scene itself whether it is still loaded.
 */
#include "Scripts/Loading/SceneLoader.h"

#include "Scripts/Loading/Progress/AsyncOperationHandleProgressReporter.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Exceptions.h"

namespace Game::Loading {

using Engine::Content::ContentHandleOf;
using Engine::Content::ContentSystem;
using Engine::Content::SceneInstance;
using Kelmora::AddressableAssets::AssetReferenceScene;

SceneLoader::SceneLoader(std::shared_ptr<ILoadingUIController> loadingUIController,
                         std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings,
                         std::shared_ptr<Scene::CurrentLocationProvider> currentLocationProvider,
                         Engine::CancellationToken sessionToken)
    : loadingUIController(std::move(loadingUIController)),
      currentLocationProvider(std::move(currentLocationProvider)), sessionToken(std::move(sessionToken)) {
    // The members are tested through this-> because the parameters of the same name have already
    // been moved from; gameplaySettings is not stored, so it is tested directly.
    if (!this->loadingUIController)
        throw Engine::ArgumentNullException("loadingUIController");
    if (!gameplaySettings)
        throw Engine::ArgumentNullException("gameplaySettings");
    if (!this->currentLocationProvider)
        throw Engine::ArgumentNullException("currentLocationProvider");
    mainMenuSceneRef = gameplaySettings->MainMenuScene();
    gameSceneRef = gameplaySettings->GameplayScene();
}

Engine::Task<void> SceneLoader::LoadMainMenu() {
    // shared_from_this requires that a shared_ptr already owns the loader; otherwise it throws
    // std::bad_weak_ptr.
    return LoadMainMenu(shared_from_this());
}

Engine::Task<void> SceneLoader::LoadGameplayScene() {
    return LoadGameplayScene(shared_from_this());
}

Engine::Task<void> SceneLoader::ReloadGameplayScene() {
    return ReloadGameplayScene(shared_from_this());
}

Engine::Task<SceneInstance> SceneLoader::LoadSceneAsync(AssetReferenceScene sceneReference,
                                                        std::shared_ptr<ILoadingProgress> progress,
                                                        Engine::CancellationToken token) {
    ContentHandleOf<SceneInstance> handle =
        ContentSystem::LoadSceneAsync(sceneReference.RuntimeKey(), Engine::LoadSceneMode::Additive, true, 100,
                                      Engine::Content::SceneReleaseMode::ReleaseSceneWhenSceneUnloaded);
    auto reporter =
        std::make_shared<Progress::AsyncOperationHandleProgressReporter>(handle, std::move(progress));
    // If the awaited load throws, unwinding destroys this handle and so stops the polling loop;
    // the Dispose below covers the normal path.
    Progress::ProgressReporter::Reporter running = reporter->Report();
    SceneInstance loaded = co_await handle.ToTask(std::move(token));
    running.Dispose();
    co_return loaded;
}

Engine::Task<void> SceneLoader::UnloadSceneAsync(SceneInstance instance,
                                                 std::shared_ptr<ILoadingProgress> progress,
                                                 Engine::CancellationToken token) {
    ContentHandleOf<SceneInstance> handle = ContentSystem::UnloadSceneAsync(instance, true);
    auto reporter =
        std::make_shared<Progress::AsyncOperationHandleProgressReporter>(handle, std::move(progress));
    Progress::ProgressReporter::Reporter running = reporter->Report();
    co_await handle.ToTask(std::move(token));
    running.Dispose();
}

Engine::Task<void> SceneLoader::UnloadCurrent(std::shared_ptr<SceneLoader> self) {
    // A recorded scene can already be gone, as in the second pass of a reload, and must not be
    // unloaded twice.
    if (!self->currentScene || !self->currentScene->Scene().isLoaded())
        co_return;
    co_await UnloadSceneAsync(*self->currentScene, self->loadingUIController, self->sessionToken);
}

Engine::Task<void> SceneLoader::LoadAndRecord(std::shared_ptr<SceneLoader> self,
                                              AssetReferenceScene sceneReference) {
    SceneInstance loaded =
        co_await LoadSceneAsync(std::move(sceneReference), self->loadingUIController, self->sessionToken);
    self->currentScene = loaded;
    self->currentLocationProvider->SetCurrentLocationId(loaded.Scene().name());
}

Engine::Task<void> SceneLoader::LoadMainMenu(std::shared_ptr<SceneLoader> self) {
    if (!self->currentScene) {
        co_await LoadAndRecord(self, self->mainMenuSceneRef);
        co_return;
    }
    LoadingProgressDisposableGuard guard = self->loadingUIController->ShowLoadingScreen();
    co_await UnloadCurrent(self);
    co_await LoadAndRecord(self, self->mainMenuSceneRef);
}

Engine::Task<void> SceneLoader::LoadGameplayScene(std::shared_ptr<SceneLoader> self) {
    // The guard lives in the coroutine frame, so it spans both awaits and is released on return or
    // exception.
    LoadingProgressDisposableGuard guard = self->loadingUIController->ShowLoadingScreen();
    co_await UnloadCurrent(self);
    co_await LoadAndRecord(self, self->gameSceneRef);
}

Engine::Task<void> SceneLoader::ReloadGameplayScene(std::shared_ptr<SceneLoader> self) {
    LoadingProgressDisposableGuard guard = self->loadingUIController->ShowLoadingScreen();
    co_await UnloadCurrent(self);
    // Takes a second guard while the first is still held, and its own UnloadCurrent returns at
    // once because the scene was just unloaded; only the load remains.
    co_await LoadGameplayScene(self);
}

} // namespace Game::Loading

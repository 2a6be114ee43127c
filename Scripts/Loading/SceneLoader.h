#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/Progress/ILoadingProgress.h"
#include "Scripts/Scene/CurrentLocationProvider.h"

#include "packages/addressable-assets/Runtime/AssetReferenceScene.h"
#include "packages/common/Runtime/CancellationTokenIds.h"

#include "engine/content/SceneInstance.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>

namespace Game::Loading {

// Keeps one content scene (the main menu or the gameplay scene) loaded beside the first scene:
// a switch unloads the current one and loads the next additively under a loading screen, the bar
// following the operations' progress, then records the new scene's name as the current location.
//
// A switch skips unloading a recorded scene that is no longer loaded (after a failed load, or the
// reload's own unload). A failed or cancelled step ends the switch with its exception and releases the
// switch's guard; the recorded scene and location then keep their values. Two switches started together
// are not serialised. Bind it as a single; it lives through std::shared_ptr while a switch runs.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    using Inject = Engine::DI::Inject<
        std::shared_ptr<ILoadingUIController>, std::shared_ptr<Gameplay::GameplaySettings>,
        std::shared_ptr<Scene::CurrentLocationProvider>,
        Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    SceneLoader(std::shared_ptr<ILoadingUIController> loadingUIController,
                std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings,
                std::shared_ptr<Scene::CurrentLocationProvider> currentLocationProvider,
                Engine::CancellationToken sessionToken);

    // The first call (no content scene loaded yet) only loads, under the caller's screen.
    Engine::Task<void> LoadMainMenu();
    Engine::Task<void> LoadGameplayScene();
    Engine::Task<void> ReloadGameplayScene();

    // Loads the scene additively (activated, priority 100, its content released when it unloads),
    // reporting the load's progress to `progress` once per frame until it is done.
    static Engine::Task<Engine::Content::SceneInstance>
    LoadSceneAsync(Kelmora::AddressableAssets::AssetReferenceScene sceneReference,
                   std::shared_ptr<ILoadingProgress> progress, Engine::CancellationToken token);
    // Unloads the scene (its handle released automatically), reporting its progress the same way.
    static Engine::Task<void> UnloadSceneAsync(Engine::Content::SceneInstance instance,
                                               std::shared_ptr<ILoadingProgress> progress,
                                               Engine::CancellationToken token);

    // The content scene loaded last; empty before the first load.
    const std::optional<Engine::Content::SceneInstance>& CurrentScene() const { return currentScene; }

private:
    static Engine::Task<void> LoadMainMenu(std::shared_ptr<SceneLoader> self);
    static Engine::Task<void> LoadGameplayScene(std::shared_ptr<SceneLoader> self);
    static Engine::Task<void> ReloadGameplayScene(std::shared_ptr<SceneLoader> self);
    // Unloads the recorded scene when it is still loaded.
    static Engine::Task<void> UnloadCurrent(std::shared_ptr<SceneLoader> self);
    static Engine::Task<void> LoadAndRecord(std::shared_ptr<SceneLoader> self,
                                            Kelmora::AddressableAssets::AssetReferenceScene sceneReference);

    std::shared_ptr<ILoadingUIController> loadingUIController;
    Kelmora::AddressableAssets::AssetReferenceScene mainMenuSceneRef;
    Kelmora::AddressableAssets::AssetReferenceScene gameSceneRef;
    std::shared_ptr<Scene::CurrentLocationProvider> currentLocationProvider;
    Engine::CancellationToken sessionToken;
    std::optional<Engine::Content::SceneInstance> currentScene;
};

} // namespace Game::Loading

ENGINE_TYPE_NAME(Game::Loading::SceneLoader, "Game.Loading.SceneLoader")

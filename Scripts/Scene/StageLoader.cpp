/*
 * Each public method hands its work to a private static coroutine that receives the loader as a
 * shared_ptr. Load and Unload await the static operations of Loading::SceneLoader, while Ready
 * talks to the engine's scene manager directly. They share currentScene, which Load fills and the
 * other two read.
 */
#include "Scripts/Scene/StageLoader.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneManager.h"

namespace Game::Scene {

StageLoader::StageLoader(std::shared_ptr<Loading::SceneLoader> sceneLoader)
    : sceneLoader(std::move(sceneLoader)) {
    // The parameter has the same name and was moved from above, so the check must read the member
    // through this.
    if (!this->sceneLoader)
        throw Engine::ArgumentNullException("sceneLoader");
}

Engine::Task<void> StageLoader::LoadAsync(Kelmora::AddressableAssets::AssetReferenceScene sceneReference,
                                          std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                          Engine::CancellationToken cancellationToken) {
    // shared_from_this needs the loader to be owned by a shared_ptr already. The copy kept in the
    // coroutine keeps the loader alive while the load is suspended.
    return Load(shared_from_this(), std::move(sceneReference), std::move(loadingUIController),
                std::move(cancellationToken));
}

Engine::Task<void>
StageLoader::UnloadAsync(std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                         Engine::CancellationToken token) {
    return Unload(shared_from_this(), std::move(loadingUIController), std::move(token));
}

Engine::Task<void> StageLoader::ReadyAsync(std::shared_ptr<Loading::ILoadingUIController>,
                                           Engine::CancellationToken) {
    return Ready(shared_from_this());
}

Engine::Task<void> StageLoader::Ready(std::shared_ptr<StageLoader> self) {
    // Without a loaded scene this completes and leaves the active scene alone.
    if (self->currentScene)
        Engine::SceneManager::SetActiveScene(self->currentScene->Scene());
    co_return;
}

Engine::Task<void> StageLoader::Load(std::shared_ptr<StageLoader> self,
                                     Kelmora::AddressableAssets::AssetReferenceScene sceneReference,
                                     std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                     Engine::CancellationToken cancellationToken) {
    // With one scene open the load starts at once; with two or more, the loader's own scene goes
    // first. The controller and token are copied here because the load below uses them again.
    if (Engine::SceneManager::sceneCount() >= 2)
        co_await Unload(self, loadingUIController, cancellationToken);
    Engine::Content::SceneInstance loaded = co_await Loading::SceneLoader::LoadSceneAsync(
        std::move(sceneReference), loadingUIController, cancellationToken);
    // Reached only when the load has returned, so a load that throws leaves the field unchanged.
    self->currentScene = loaded;
}

Engine::Task<void> StageLoader::Unload(std::shared_ptr<StageLoader> self,
                                       std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                       Engine::CancellationToken token) {
    if (!self->currentScene)
        co_return;
    co_await Loading::SceneLoader::UnloadSceneAsync(*self->currentScene, std::move(loadingUIController),
                                                    std::move(token));
}

} // namespace Game::Scene

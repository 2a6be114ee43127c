#pragma once

#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Scene/IStageLoader.h"

#include "engine/content/SceneInstance.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>
#include <optional>

namespace Game::Scene {

// The older loader, bound and not used by the game: its own content scene, loaded and unloaded through
// the scene loader's shared operations, without a loading screen guard. UnloadAsync does nothing while
// it has loaded no scene.
class StageLoader final : public IStageLoader, public std::enable_shared_from_this<StageLoader> {
public:
    using Interfaces = Engine::DI::Interfaces<IStageLoader>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Loading::SceneLoader>>;

    explicit StageLoader(std::shared_ptr<Loading::SceneLoader> sceneLoader);

    // Unloads its own scene first while the engine holds two or more scenes.
    Engine::Task<void> LoadAsync(Kelmora::AddressableAssets::AssetReferenceScene sceneReference,
                                 std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                 Engine::CancellationToken cancellationToken) override;
    Engine::Task<void> UnloadAsync(std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                   Engine::CancellationToken token) override;
    // Makes its scene the active scene.
    Engine::Task<void> ReadyAsync(std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                  Engine::CancellationToken cancellationToken) override;

    const std::optional<Engine::Content::SceneInstance>& CurrentScene() const { return currentScene; }

private:
    static Engine::Task<void> Load(std::shared_ptr<StageLoader> self,
                                   Kelmora::AddressableAssets::AssetReferenceScene sceneReference,
                                   std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                   Engine::CancellationToken cancellationToken);
    static Engine::Task<void> Ready(std::shared_ptr<StageLoader> self);
    static Engine::Task<void> Unload(std::shared_ptr<StageLoader> self,
                                     std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                     Engine::CancellationToken token);

    std::shared_ptr<Loading::SceneLoader> sceneLoader;
    std::optional<Engine::Content::SceneInstance> currentScene;
};

} // namespace Game::Scene

ENGINE_TYPE_NAME(Game::Scene::StageLoader, "Game.Scene.StageLoader")

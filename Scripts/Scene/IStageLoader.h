/*
 * Contract for bringing one stage scene in, making it ready and taking it out again. All three
 * steps return tasks, and each receives the loading UI controller and a cancellation token from
 * its caller.
 */
#pragma once

#include "packages/addressable-assets/Runtime/AssetReferenceScene.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Game::Loading {
// A forward declaration is enough, since the controller is only passed along by shared_ptr here.
class ILoadingUIController;
}

namespace Game::Scene {

// The older scene loader: one content scene of its own at a time, without a loading screen guard.
class IStageLoader {
public:
    // Virtual so that an implementation can be destroyed through this interface.
    virtual ~IStageLoader() = default;
    virtual Engine::Task<void> LoadAsync(Kelmora::AddressableAssets::AssetReferenceScene sceneReference,
                                         std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                         Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<void> UnloadAsync(std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                           Engine::CancellationToken token) = 0;
    // Belongs after LoadAsync has completed, because StageLoader has no scene to activate before
    // that.
    virtual Engine::Task<void> ReadyAsync(std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                                          Engine::CancellationToken cancellationToken) = 0;
};

} // namespace Game::Scene

ENGINE_TYPE_NAME(Game::Scene::IStageLoader, "Game.Scene.IStageLoader")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/asset-loader/IPrefabFactory.h"

#include <memory>

namespace Kelmora::AssetLoader {

class IAssetLoader;

// Loads the object template through the asset loader and instantiates it under the parent, injecting
// every component of the new object before any Awake. The template stays loaded; each call makes a new
// object. A load failure passes through and creates nothing; a cancelled token ends the call with
// OperationCanceledException before anything is created.
class InstantiateObjectFactory final : public IPrefabFactory {
public:
    using Interfaces = Engine::DI::Interfaces<IPrefabFactory>;
    using Inject = Engine::DI::Inject<std::shared_ptr<IAssetLoader>, std::weak_ptr<Engine::DI::DiContainer>>;
    InstantiateObjectFactory(std::shared_ptr<IAssetLoader> assetLoader, std::weak_ptr<Engine::DI::DiContainer> instantiator);

    Engine::Task<Engine::Component*> CreateErasedAsync(const Engine::Content::AssetType& type, std::string path,
                                                       Engine::Ref<Engine::Transform> parent,
                                                       Engine::CancellationToken token) override;

private:
    static Engine::Task<Engine::Component*> Create(std::shared_ptr<IAssetLoader> assetLoader,
                                                   std::weak_ptr<Engine::DI::DiContainer> instantiator,
                                                   const Engine::Content::AssetType* type, std::string path,
                                                   Engine::Ref<Engine::Transform> parent,
                                                   Engine::CancellationToken token);

    std::shared_ptr<IAssetLoader> assetLoader;
    std::weak_ptr<Engine::DI::DiContainer> instantiator;
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::InstantiateObjectFactory, "Kelmora.AssetLoader.InstantiateObjectFactory")

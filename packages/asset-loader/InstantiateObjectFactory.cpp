/*
 * Turns a content key into a live component in a single coroutine. The asset loader gives an
 * erased object, a cast narrows it to an object template, and the clone is injected by the
 * container while Instantiate runs its callback. The requested type is looked up on the finished
 * clone, so a template without that component still leaves its clone in the scene and the result
 * is null.
 */
#include "packages/asset-loader/InstantiateObjectFactory.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "packages/asset-loader/IAssetLoader.h"

namespace Kelmora::AssetLoader {

InstantiateObjectFactory::InstantiateObjectFactory(std::shared_ptr<IAssetLoader> assetLoader,
                                                   std::weak_ptr<Engine::DI::DiContainer> instantiator)
    : assetLoader(std::move(assetLoader)), instantiator(std::move(instantiator)) {}

Engine::Task<Engine::Component*> InstantiateObjectFactory::CreateErasedAsync(const Engine::Content::AssetType& type,
                                                                             std::string path,
                                                                             Engine::Ref<Engine::Transform> parent,
                                                                             Engine::CancellationToken token) {
    // Create is static and takes its own copies of both pointers, so a pending load does not
    // depend on this factory staying alive. The type goes by address, so the AssetType must
    // outlive the task.
    return Create(assetLoader, instantiator, &type, std::move(path), parent, std::move(token));
}

Engine::Task<Engine::Component*> InstantiateObjectFactory::Create(std::shared_ptr<IAssetLoader> assetLoader,
                                                                  std::weak_ptr<Engine::DI::DiContainer> instantiator,
                                                                  const Engine::Content::AssetType* type,
                                                                  std::string path,
                                                                  Engine::Ref<Engine::Transform> parent,
                                                                  Engine::CancellationToken token) {
    std::shared_ptr<Engine::Object> loaded = co_await assetLoader->LoadErasedAsync(*type, std::move(path), token);
    // A loader may complete although cancellation came during the load; this check stops the clone
    // in that case.
    token.ThrowIfCancellationRequested();
    // A null load and an object that is not a template both give null here, so both end as a null
    // result and not as an exception.
    auto original = std::dynamic_pointer_cast<Engine::ObjectTemplate>(loaded);
    if (!original)
        co_return nullptr;
    // Locked only after the load, so a pending call does not keep the container alive; if it is
    // gone by now, the call throws before a clone exists.
    std::shared_ptr<Engine::DI::DiContainer> container = instantiator.lock();
    if (!container)
        throw Engine::ObjectDisposedException("InstantiateObjectFactory");
    Engine::GameObject* clone = Engine::Instantiate(*original, parent.Get(),
                                                    [&container](Engine::GameObject& root) {
                                                        container->InjectGameObject(root);
                                                    });
    co_return clone == nullptr ? nullptr : type->FindComponent(*clone);
}

} // namespace Kelmora::AssetLoader

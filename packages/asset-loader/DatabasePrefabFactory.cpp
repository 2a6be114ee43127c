#include "packages/asset-loader/DatabasePrefabFactory.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

namespace Kelmora::AssetLoader {

DatabasePrefabFactory::DatabasePrefabFactory(std::shared_ptr<Engine::AssetDatabase> database,
                                             std::weak_ptr<Engine::DI::DiContainer> container)
    : database(std::move(database)), container(std::move(container)) {
    if (!this->database)
        throw Engine::ArgumentNullException("database");
}

Engine::Task<Engine::Component*> DatabasePrefabFactory::CreateErasedAsync(const Engine::Content::AssetType& type,
                                                                          std::string path,
                                                                          Engine::Ref<Engine::Transform> parent,
                                                                          Engine::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested())
        throw Engine::OperationCanceledException();
    co_return Create(type, path, parent.Get());
}

Engine::Component* DatabasePrefabFactory::Create(const Engine::Content::AssetType& type, const std::string& path,
                                                 Engine::Transform* parent) {
    std::shared_ptr<Engine::DI::DiContainer> injector = container.lock();
    if (!injector)
        throw Engine::ObjectDisposedException("DiContainer");
    auto original = database->Load<Engine::ObjectTemplate>(path);
    Engine::Component* found = nullptr;
    Engine::Instantiate(original, parent, [&](Engine::GameObject& root) {
        found = type.FindComponent(root);
        if (found == nullptr)
            throw Engine::InvalidOperationException("The object template '" + path +
                                                    "' has no component of the requested type.");
        injector->InjectGameObject(root);
    });
    return found;
}

} // namespace Kelmora::AssetLoader

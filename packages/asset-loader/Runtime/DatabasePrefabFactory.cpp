/*
 * Clones a template from the asset database and gives the component that the caller's finder picks
 * on the clone's root. CreateObjectAsync handles cancellation and then runs Create, which does not
 * suspend, so the load and the clone finish within one step. Finding and injecting both happen
 * inside the Instantiate callback.
 */
#include "packages/asset-loader/Runtime/DatabasePrefabFactory.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

namespace Kelmora::AssetLoader {

DatabasePrefabFactory::DatabasePrefabFactory(std::shared_ptr<Engine::AssetDatabase> database,
                                             std::weak_ptr<Engine::DI::DiContainer> container)
    : database(std::move(database)), container(std::move(container)) {
    // The plain name would mean the parameter, which has been moved from and is null by now.
    if (!this->database)
        throw Engine::ArgumentNullException("database");
}

Engine::Task<Engine::Component*> DatabasePrefabFactory::CreateObjectAsync(std::string path, Engine::Transform* parent,
                                                                          ComponentFinder find,
                                                                          Engine::CancellationToken cancellationToken) {
    // The only cancellation check: once Create starts, the token has no further effect.
    if (cancellationToken.IsCancellationRequested())
        throw Engine::OperationCanceledException();
    co_return Create(path, parent, find);
}

Engine::Component* DatabasePrefabFactory::Create(const std::string& path, Engine::Transform* parent, ComponentFinder find) {
    std::shared_ptr<Engine::DI::DiContainer> injector = container.lock();
    if (!injector)
        throw Engine::ObjectDisposedException("DiContainer");
    auto original = database->Load<Engine::ObjectTemplate>(path);
    Engine::Component* found = nullptr;
    Engine::Instantiate(original, parent, [&](Engine::GameObject& root) {
        // The finder runs before injection, so a template without the component throws while no
        // dependency has been injected yet.
        found = find(root);
        if (found == nullptr)
            throw Engine::InvalidOperationException("The object template '" + path +
                                                    "' has no component of the requested type.");
        injector->InjectGameObject(root);
    });
    return found;
}

} // namespace Kelmora::AssetLoader

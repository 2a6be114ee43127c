#pragma once

// Kelmora::AssetLoader::DatabasePrefabFactory: the object-template factory over the asset database:
// the path is the template's path in the database; the clone is made under the parent and injected by
// the container before any of its Awake. It stands in for the content-delivery factory until that
// exists. A missing template fails with the database's FileNotFoundException; a template without the
// component asked for fails with InvalidOperationException and leaves nothing behind.

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/asset-loader/Runtime/IPrefabFactory.h"

#include <memory>

namespace Kelmora::AssetLoader {

class DatabasePrefabFactory final : public IPrefabFactory {
public:
    using Interfaces = Engine::DI::Interfaces<IPrefabFactory>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::AssetDatabase>, std::weak_ptr<Engine::DI::DiContainer>>;

    // Throws ArgumentNullException for a null database.
    DatabasePrefabFactory(std::shared_ptr<Engine::AssetDatabase> database, std::weak_ptr<Engine::DI::DiContainer> container);

    Engine::Task<Engine::Component*> CreateObjectAsync(std::string path, Engine::Transform* parent, ComponentFinder find,
                                                       Engine::CancellationToken cancellationToken) override;

private:
    Engine::Component* Create(const std::string& path, Engine::Transform* parent, ComponentFinder find);

    std::shared_ptr<Engine::AssetDatabase> database;
    std::weak_ptr<Engine::DI::DiContainer> container;
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::DatabasePrefabFactory, "Kelmora.AssetLoader.DatabasePrefabFactory")

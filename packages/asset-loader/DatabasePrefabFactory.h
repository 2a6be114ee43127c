#pragma once

// Kelmora::AssetLoader::DatabasePrefabFactory: an object-template factory straight over the asset
// database: the path is the template's path in the database; the clone is made under the parent and
// injected by the container before any of its Awake. Tests of windows use it to open templates without
// the content system; the app's first scene binds the content-delivery factory. A missing template
// fails with the database's FileNotFoundException; a template without the component asked for fails
// with InvalidOperationException and leaves nothing behind.

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/asset-loader/IPrefabFactory.h"

#include <memory>

namespace Kelmora::AssetLoader {

class DatabasePrefabFactory final : public IPrefabFactory {
public:
    using Interfaces = Engine::DI::Interfaces<IPrefabFactory>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::AssetDatabase>, std::weak_ptr<Engine::DI::DiContainer>>;

    // Throws ArgumentNullException for a null database.
    DatabasePrefabFactory(std::shared_ptr<Engine::AssetDatabase> database, std::weak_ptr<Engine::DI::DiContainer> container);

    Engine::Task<Engine::Component*> CreateErasedAsync(const Engine::Content::AssetType& type, std::string path,
                                                       Engine::Ref<Engine::Transform> parent,
                                                       Engine::CancellationToken cancellationToken) override;

private:
    Engine::Component* Create(const Engine::Content::AssetType& type, const std::string& path,
                              Engine::Transform* parent);

    std::shared_ptr<Engine::AssetDatabase> database;
    std::weak_ptr<Engine::DI::DiContainer> container;
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::DatabasePrefabFactory, "Kelmora.AssetLoader.DatabasePrefabFactory")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/asset-loader/IAssetLoader.h"

namespace Kelmora::AssetLoader {

// Loads from the engine's built-in resources folders; the key is the resource path. The load completes
// in a later frame; the token ends its wait. For a component type it gives the template whose root
// carries the component; a missing resource gives none; a resource of another type fails with
// InvalidCastException (through LoadAsync<T>).
class AssetResourceLoader final : public IAssetLoader {
public:
    using Interfaces = Engine::DI::Interfaces<IAssetLoader>;

    Engine::Task<std::shared_ptr<Engine::Object>> LoadErasedAsync(const Engine::Content::AssetType& type,
                                                                  std::string guid,
                                                                  Engine::CancellationToken token) override;

private:
    static Engine::Task<std::shared_ptr<Engine::Object>> Load(const Engine::Content::AssetType* type, std::string guid,
                                                              Engine::CancellationToken token);
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::AssetResourceLoader, "Kelmora.AssetLoader.AssetResourceLoader")

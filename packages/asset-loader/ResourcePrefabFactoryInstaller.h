#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Kelmora::AssetLoader {

// Installs PrefabFactoryInstaller<AssetResourceLoader>: object templates from the resources folders.
class ResourcePrefabFactoryInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override;
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::ResourcePrefabFactoryInstaller,
                 "Kelmora.AssetLoader.ResourcePrefabFactoryInstaller")

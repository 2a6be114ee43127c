#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Kelmora::AssetLoader {

// Binds HandleMemoryCache as itself and as a disposable, single, then installs
// PrefabFactoryInstaller<AddressableAssetLoader>.
class AddressablePrefabFactoryInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override;
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::AddressablePrefabFactoryInstaller,
                 "Kelmora.AssetLoader.AddressablePrefabFactoryInstaller")

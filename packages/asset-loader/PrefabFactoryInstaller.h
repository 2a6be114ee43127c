/*
 * Wires a chosen loader and the factory that consumes it into one container, so resolving
 * IPrefabFactory gives an InstantiateObjectFactory whose IAssetLoader dependency is T.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "packages/asset-loader/IAssetLoader.h"
#include "packages/asset-loader/IPrefabFactory.h"
#include "packages/asset-loader/InstantiateObjectFactory.h"

namespace Kelmora::AssetLoader {

// Binds IAssetLoader to T and IPrefabFactory to InstantiateObjectFactory, both single.
template <class T>
class PrefabFactoryInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override {
        Engine::DI::DiContainer& container = Container();
        container.Bind<IAssetLoader>().template To<T>().AsSingle();
        container.Bind<IPrefabFactory>().To<InstantiateObjectFactory>().AsSingle();
    }
};

} // namespace Kelmora::AssetLoader

// Specialised by hand because the type is a template; the name leaves out T, so every
// instantiation reports the same one.
template <class T>
struct Engine::TypeNameTrait<Kelmora::AssetLoader::PrefabFactoryInstaller<T>> {
    static constexpr std::string_view FullName = "Kelmora.AssetLoader.PrefabFactoryInstaller";
};

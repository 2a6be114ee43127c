/*
 * Passes the binding work to the generic installer, which puts AssetResourceLoader behind
 * IAssetLoader and so behind the prefab factory.
 */
#include "packages/asset-loader/ResourcePrefabFactoryInstaller.h"

#include "packages/asset-loader/AssetResourceLoader.h"
#include "packages/asset-loader/PrefabFactoryInstaller.h"

namespace Kelmora::AssetLoader {

void ResourcePrefabFactoryInstaller::InstallBindings() {
    Container().Install<PrefabFactoryInstaller<AssetResourceLoader>>();
}

} // namespace Kelmora::AssetLoader

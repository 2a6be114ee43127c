#include "packages/asset-loader/AddressablePrefabFactoryInstaller.h"

#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"
#include "packages/asset-loader/AddressableAssetLoader.h"
#include "packages/asset-loader/PrefabFactoryInstaller.h"

namespace Kelmora::AssetLoader {

void AddressablePrefabFactoryInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<AddressableAssets::HandleMemoryCache>().AsSingle();
    Container().Install<PrefabFactoryInstaller<AddressableAssetLoader>>();
}

} // namespace Kelmora::AssetLoader

/*
 * Gives the loader tests a container in which the loader and factory interfaces lead to the
 * addressable implementations, one instance each.
 */
#pragma once

#include "packages/asset-loader/AddressableAssetLoader.h"
#include "packages/asset-loader/IPrefabFactory.h"
#include "packages/asset-loader/InstantiateObjectFactory.h"
#include "tests/packages/addressable-assets/support/ContentFixture.h"

namespace AssetLoaderTests {

// The content fixture with the loader and the object factory bound as the application binds them.
class AssetLoaderTest : public AddressableTests::ContentFixture {
protected:
    AssetLoaderTest() {
        // With no delay, retries needn't wait.
        settings->retryDelay = 0.0f;
        container->Bind<Kelmora::AssetLoader::IAssetLoader>().To<Kelmora::AssetLoader::AddressableAssetLoader>().AsSingle();
        container->Bind<Kelmora::AssetLoader::IPrefabFactory>().To<Kelmora::AssetLoader::InstantiateObjectFactory>().AsSingle();
    }
    std::shared_ptr<Kelmora::AssetLoader::AddressableAssetLoader> Loader() {
        // The cast gives null if a test binds IAssetLoader to another class, so callers rely on
        // the binding above.
        return std::dynamic_pointer_cast<Kelmora::AssetLoader::AddressableAssetLoader>(
            Resolve<Kelmora::AssetLoader::IAssetLoader>());
    }
};

} // namespace AssetLoaderTests

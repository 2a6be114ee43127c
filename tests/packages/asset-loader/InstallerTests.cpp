/*
 * Checks what the installers put into a container: which services can be resolved, which are
 * shared, and which classes stand behind the loader and factory interfaces. The prefab installers
 * run in a child container, so their bindings can be compared with those of the parent.
 */
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"
#include "packages/addressable-assets/Runtime/IAddressableInitializer.h"
#include "packages/addressable-assets/Runtime/IAssetDownloader.h"
#include "packages/addressable-assets/Runtime/Requests/AddressableInitializeRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetCheckRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetDownloadRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestPoolManager.h"
#include "packages/addressable-assets/Runtime/Requests/ShouldDownloadAssetRequest.h"
#include "packages/addressable-assets/Runtime/Requests/UpdateCatalogsRequest.h"
#include "packages/asset-loader/AddressablePrefabFactoryInstaller.h"
#include "packages/asset-loader/AssetResourceLoader.h"
#include "packages/asset-loader/ResourcePrefabFactoryInstaller.h"
#include "tests/packages/asset-loader/AssetLoaderTest.h"

#include <gtest/gtest.h>

using namespace Kelmora::AddressableAssets;
using namespace Kelmora::AssetLoader;

namespace {

// Derived straight from the content fixture and not from AssetLoaderTest, which binds the loader
// and factory itself. The bindings found here are therefore the installers' own.
class InstallerTest : public AddressableTests::ContentFixture {};

} // namespace

TEST_F(InstallerTest, TheContentPackageExportsItsServicesOnePerBinding) {
    // The very object the fixture holds must come back, so a change made to settings in a test
    // reaches the services.
    EXPECT_EQ(Resolve<Settings::AddressableSettings>(), settings);
    EXPECT_NE(Resolve<Client::AddressableExceptionInterpreter>(), nullptr);
    EXPECT_NE(Resolve<Requests::UpdateCatalogsRequest::Factory>(), nullptr);
    EXPECT_NE(Resolve<Requests::AddressableInitializeRequest::Factory>(), nullptr);
    EXPECT_NE(Resolve<Requests::AssetCheckRequest::Factory>(), nullptr);
    EXPECT_NE(Resolve<Requests::AssetDownloadRequest::Factory>(), nullptr);
    EXPECT_NE(Resolve<Requests::ShouldDownloadAssetRequest::Factory>(), nullptr);
    // Resolving twice and comparing shows one shared instance. This matters for the pool manager,
    // because idle counts read from a second instance would say nothing about the loader's
    // requests.
    EXPECT_EQ(Resolve<Requests::AssetLoadRequestPoolManager>(), Resolve<Requests::AssetLoadRequestPoolManager>());
    EXPECT_EQ(Resolve<Client::IAddressableClient>(), Resolve<Client::IAddressableClient>());
    EXPECT_EQ(Resolve<IAddressableInitializer>(), Resolve<IAddressableInitializer>());
    EXPECT_EQ(Resolve<IAssetDownloader>(), Resolve<IAssetDownloader>());
    auto update = Resolve<Requests::UpdateCatalogsRequest::Factory>();
    // Both results live until the comparison ends, so a reused address can't make two requests
    // look equal.
    EXPECT_NE(update->Create(), update->Create()) << "a new catalog update request per call";
}

TEST_F(InstallerTest, TheAddressablePrefabFactoryInstallerBindsTheCacheTheLoaderAndTheFactory) {
    // The child can still be given bindings of its own without changing what the parent resolves.
    auto child = container->CreateSubContainer();
    child->Install<AddressablePrefabFactoryInstaller>();
    auto cache = child->Resolve<std::shared_ptr<HandleMemoryCache>>();
    // A separate cache means that handles cached through the child's loader don't appear in the
    // parent's cache, and disposing one leaves the other's entries alone.
    EXPECT_NE(cache, Resolve<HandleMemoryCache>()) << "its own cache";
    // The cast gives null for any other class, so it checks the implementation behind the
    // interface and not just that something was bound.
    EXPECT_NE(std::dynamic_pointer_cast<AddressableAssetLoader>(child->Resolve<std::shared_ptr<IAssetLoader>>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<InstantiateObjectFactory>(child->Resolve<std::shared_ptr<IPrefabFactory>>()),
              nullptr);
}

TEST_F(InstallerTest, TheResourcePrefabFactoryInstallerLoadsFromTheResourcesFolders) {
    auto child = container->CreateSubContainer();
    child->Install<ResourcePrefabFactoryInstaller>();
    // Only the loader differs from the addressable installer. The factory class is the same and
    // works with whichever loader is bound.
    EXPECT_NE(std::dynamic_pointer_cast<AssetResourceLoader>(child->Resolve<std::shared_ptr<IAssetLoader>>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<InstantiateObjectFactory>(child->Resolve<std::shared_ptr<IPrefabFactory>>()),
              nullptr);
}

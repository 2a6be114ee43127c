/*
 * Wires the content package in two levels. The installing container gets the settings, the request
 * factories and the load pool manager; a child container gets the client, initializer and
 * downloader. Their interfaces are then bound again in the installing container, where they lead
 * to the child's single instances. The initializer and downloader take request factories in their
 * constructors, yet the child's installer binds none, so these come from the installing container.
 */
#include "packages/addressable-assets/Runtime/AddressableInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/addressable-assets/Runtime/AddressableAssetDownloader.h"
#include "packages/addressable-assets/Runtime/AddressableInitializer.h"
#include "packages/addressable-assets/Runtime/Client/AddressableClient.h"
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Requests/AddressableInitializeRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetCheckRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetDownloadRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestPoolManager.h"
#include "packages/addressable-assets/Runtime/Requests/ShouldDownloadAssetRequest.h"
#include "packages/addressable-assets/Runtime/Requests/UpdateCatalogsRequest.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

namespace Kelmora::AddressableAssets {

using namespace Requests;

AddressableInstaller::AddressableInstaller(std::shared_ptr<Settings::AddressableSettings> settings)
    : settings(std::move(settings)) {
    // The member is tested because the parameter of the same name has been moved from and would be
    // null here every time.
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
}

void AddressableInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<Settings::AddressableSettings>().FromInstance(settings).AsSingle();
    container.Bind<Client::AddressableExceptionInterpreter>().AsSingle();

    container.BindFactory<UpdateCatalogsRequest, UpdateCatalogsRequest::Factory>();
    container.BindFactory<AddressableInitializeRequest, AddressableInitializeRequest::Factory>();
    // One settings value serves three separate pools, 5 requests each, 15 in all.
    Engine::DI::MemoryPoolSettings pooled;
    pooled.initialSize = 5;
    container.BindFactory<AssetCheckRequest, AssetCheckRequest::Factory>().FromPoolableMemoryPool(pooled);
    container.BindFactory<AssetDownloadRequest, AssetDownloadRequest::Factory>().FromPoolableMemoryPool(pooled);
    container.BindFactory<ShouldDownloadAssetRequest, ShouldDownloadAssetRequest::Factory>().FromPoolableMemoryPool(
        pooled);

    // A separate value, since the cap applies only to load requests: with 15 idle, one more
    // returned is not kept.
    Engine::DI::MemoryPoolSettings loads;
    loads.initialSize = 5;
    loads.maxSize = 15;
    loads.expandMethod = Engine::DI::PoolExpandMethod::OneAtATime;
    container.Bind<AssetLoadRequestPoolManager>().AsSingle().WithArguments(loads).NonLazy();

    // The child is created and filled once and shared by the three bindings below, so the
    // initializer and the downloader work through the same client that the outer container gives
    // out.
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    child->Install<SubContainerInstaller>();
    container.Bind<Client::IAddressableClient>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.Bind<IAddressableInitializer>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.Bind<IAssetDownloader>().FromSubContainerResolve().ByInstance(child).AsSingle();
}

// An interface added here also needs a binding in the outer installer to be resolvable from there.
void AddressableInstaller::SubContainerInstaller::InstallBindings() {
    Container().Bind<Client::IAddressableClient>().To<Client::AddressableClient>().AsSingle();
    Container().Bind<IAddressableInitializer>().To<AddressableInitializer>().AsSingle();
    Container().Bind<IAssetDownloader>().To<AddressableAssetDownloader>().AsSingle();
}

} // namespace Kelmora::AddressableAssets

#include "packages/addressable-assets/Runtime/AddressableInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/addressable-assets/Runtime/Client/AddressableClient.h"
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

namespace Kelmora::AddressableAssets {

AddressableInstaller::AddressableInstaller(std::shared_ptr<Settings::AddressableSettings> settings)
    : settings(std::move(settings)) {
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
}

void AddressableInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<Settings::AddressableSettings>().FromInstance(settings).AsSingle();
    container.Bind<Client::AddressableExceptionInterpreter>().AsSingle();
    container.Bind<Client::IAddressableClient>()
        .FromSubContainerResolve()
        .ByInstaller<SubContainerInstaller>()
        .AsSingle();
}

void AddressableInstaller::SubContainerInstaller::InstallBindings() {
    Container().Bind<Client::IAddressableClient>().To<Client::AddressableClient>().AsSingle();
}

} // namespace Kelmora::AddressableAssets

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/Installer.h"

#include <memory>

namespace Kelmora::AddressableAssets::Settings {
class AddressableSettings;
}

namespace Kelmora::AddressableAssets {

// Composes the content package in the installing container:
//   1. the settings asset, from the given instance, single;
//   2. AddressableExceptionInterpreter, single;
//   3. a child container filled by SubContainerInstaller (IAddressableClient to AddressableClient,
//      single), and IAddressableClient in the installing container resolved from it, single.
// The child holds no object with start-up, per-frame or clean-up hooks, so it has no kernel.
class AddressableInstaller : public Engine::DI::Installer {
public:
    explicit AddressableInstaller(std::shared_ptr<Settings::AddressableSettings> settings);
    void InstallBindings() override;

    class SubContainerInstaller : public Engine::DI::Installer {
    public:
        void InstallBindings() override;
    };

private:
    std::shared_ptr<Settings::AddressableSettings> settings;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::AddressableInstaller, "Kelmora.AddressableAssets.AddressableInstaller")
ENGINE_TYPE_NAME(Kelmora::AddressableAssets::AddressableInstaller::SubContainerInstaller,
                 "Kelmora.AddressableAssets.AddressableInstaller.SubContainerInstaller")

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
//   3. the request factories: catalog update and initialise requests new on each call; existence,
//      download and download-size check requests from pools of 5 made at once (growing by one);
//   4. AssetLoadRequestPoolManager, single and made at once, with pools of 5 that keep at most 15
//      idle requests, bound as itself only (the container never disposes it);
//   5. a child container filled by SubContainerInstaller (IAddressableClient, IAddressableInitializer
//      and IAssetDownloader, each single), and the three in the installing container resolved from it.
// The child holds no object with start-up, per-frame or clean-up hooks, so it has no kernel. The
// localization settings binding of the original composition is left out: nothing resolves it.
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

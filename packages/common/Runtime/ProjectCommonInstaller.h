#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/common/Runtime/VersionCode/VersionCodeProvider.h"

#include <memory>

namespace Kelmora::Common {

// Installer component of the project-wide context. Binds, as single instances that survive an
// application reload: the AppLifecycleDispatcher (a new component on a new object among the project
// objects), the DoorKeeper, the FocusService (IFocusService and its start-up and clean-up hooks), the
// IAppReloader, the IAppReloadingLocker, and the referenced VersionCodeProvider as IVersionCodeProvider.
//
//   {"type": "Kelmora.Common.ProjectCommonInstaller", "id": 3,
//    "fields": {"versionCode": "Resources/Settings/VersionCodeProvider.asset.json"}}
class ProjectCommonInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<ProjectCommonInstaller>& type);

    // Throws InvalidOperationException when no VersionCodeProvider asset is referenced.
    void InstallBindings() override;

    const std::shared_ptr<VersionCode::VersionCodeProvider>& VersionCodeAsset() const { return versionCode; }
    void SetVersionCodeAsset(std::shared_ptr<VersionCode::VersionCodeProvider> asset) {
        versionCode = std::move(asset);
    }

private:
    std::shared_ptr<VersionCode::VersionCodeProvider> versionCode;
};

} // namespace Kelmora::Common

ENGINE_TYPE_NAME(Kelmora::Common::ProjectCommonInstaller, "Kelmora.Common.ProjectCommonInstaller")

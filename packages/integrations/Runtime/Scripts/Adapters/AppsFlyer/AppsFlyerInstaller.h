#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AdapterInstaller.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/IAppsFlyer.h"

namespace Kelmora::Integrations::Adapters::AppsFlyer {

// IAppsFlyer to AppsFlyerIntegration on a device, to AppsFlyerIntegrationStub in the editor; single.
class AppsFlyerInstaller : public AdapterInstaller<IAppsFlyer> {
protected:
    void InstallBuildIntegration() override;
    void InstallEditorIntegration() override;
};

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerInstaller,
                 "Kelmora.Integrations.Adapters.AppsFlyer.AppsFlyerInstaller")

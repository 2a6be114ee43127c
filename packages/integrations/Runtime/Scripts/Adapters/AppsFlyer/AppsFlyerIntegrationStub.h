#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/IAppsFlyer.h"

namespace Kelmora::Integrations::Adapters::AppsFlyer {

// The attribution integration in the editor: logs and calls no SDK.
class AppsFlyerIntegrationStub : public IAppsFlyer {
public:
    bool IsInitialized() const override { return true; }
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;
};

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerIntegrationStub,
                 "Kelmora.Integrations.Adapters.AppsFlyer.AppsFlyerIntegrationStub")

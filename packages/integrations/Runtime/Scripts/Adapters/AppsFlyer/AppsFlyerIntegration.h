#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerSettings.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/IAppsFlyer.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationDataProvider.h"

#include <memory>

namespace Kelmora::Integrations::Adapters::AppsFlyer {

// Starts the attribution SDK with the game's customer user id. The SDK is told to hold its first report
// until the id is set; without an id it is told to stop waiting, and starts anyway.
class AppsFlyerIntegration : public IAppsFlyer {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<AppsFlyerSettings>, std::shared_ptr<IIntegrationDataProvider>>;

    AppsFlyerIntegration(std::shared_ptr<AppsFlyerSettings> settings,
                         std::shared_ptr<IIntegrationDataProvider> integrationDataProvider);

    // The SDK's started flag.
    bool IsInitialized() const override;
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<void> Start(std::shared_ptr<AppsFlyerSettings> settings,
                                    std::shared_ptr<IIntegrationDataProvider> provider,
                                    Engine::CancellationToken token);

    std::shared_ptr<AppsFlyerSettings> settings;
    std::shared_ptr<IIntegrationDataProvider> integrationDataProvider;
};

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerIntegration,
                 "Kelmora.Integrations.Adapters.AppsFlyer.AppsFlyerIntegration")

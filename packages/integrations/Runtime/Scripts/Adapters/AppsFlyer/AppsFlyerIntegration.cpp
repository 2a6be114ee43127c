/*
 * Brings up the attribution SDK in two stages around an asynchronous user id lookup: configure and
 * hold, then release and start. The work sits in a static coroutine that owns copies of what it
 * needs, while IsInitialized simply asks the SDK.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerIntegration.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/AttributionSdk.h"

#include <string>
#include <utility>

namespace Kelmora::Integrations::Adapters::AppsFlyer {

AppsFlyerIntegration::AppsFlyerIntegration(std::shared_ptr<AppsFlyerSettings> settings,
                                           std::shared_ptr<IIntegrationDataProvider> integrationDataProvider)
    : settings(std::move(settings)), integrationDataProvider(std::move(integrationDataProvider)) {
    // The check needs this-> because the parameter of the same name has already been moved from
    // and would be null.
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->integrationDataProvider)
        throw Engine::ArgumentNullException("integrationDataProvider");
}

bool AppsFlyerIntegration::IsInitialized() const {
    return Engine::Sdk::AttributionSdk::Current().isInit();
}

// Passing shared pointers by value keeps settings and provider alive across the await, even if
// this object is destroyed meanwhile.
Engine::Task<void> AppsFlyerIntegration::InitializeAsync(Engine::CancellationToken token) {
    return Start(settings, integrationDataProvider, std::move(token));
}

Engine::Task<void> AppsFlyerIntegration::Start(std::shared_ptr<AppsFlyerSettings> settings,
                                               std::shared_ptr<IIntegrationDataProvider> provider,
                                               Engine::CancellationToken token) {
    Engine::Sdk::AttributionSdk& sdk = Engine::Sdk::AttributionSdk::Current();
    sdk.waitForCustomerUserId(true);
    sdk.initSDK(settings->devKey, settings->appId);
    sdk.setIsDebug(false);

    // If the lookup throws, the lines below do not run and startSDK is not called.
    std::string customerUserId = co_await provider->FetchUserId(token);

    Engine::Sdk::AttributionSdk& started = Engine::Sdk::AttributionSdk::Current();
    if (customerUserId.empty()) {
        started.waitForCustomerUserId(false);
        Engine::Debug::LogError("Отсутствует customerUserId, продолжаем старт AppsFlyer SDK");
    } else {
        started.setCustomerUserId(customerUserId);
    }
    started.startSDK();
}

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

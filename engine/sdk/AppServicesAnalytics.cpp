/*
 * Logs each analytics call under an "Analytics." prefix in the log it was given, then keeps the
 * latest value for reading back.
 */
#include "engine/sdk/AppServicesAnalytics.h"

namespace Engine::Sdk {

void AppServicesAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    log.Add("Analytics.SetAnalyticsCollectionEnabled", {SdkFlag(enabled)});
    collectionEnabled = enabled;
}

void AppServicesAnalytics::SetUserId(const std::string& id) {
    log.Add("Analytics.SetUserId", {id});
    userId = id;
}

} // namespace Engine::Sdk

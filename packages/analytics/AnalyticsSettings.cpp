/*
 * Registers the four asset fields by name, tying each string to the member that holds its value,
 * so the strings must match existing assets.
 */
#include "packages/analytics/AnalyticsSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Analytics {

void AnalyticsSettings::Describe(Engine::TypeDescription<AnalyticsSettings>& type) {
    type.Field("url", &AnalyticsSettings::url)
        .Field("profilePropertiesOptions", &AnalyticsSettings::profilePropertiesOptions)
        .Field("maxEventCount", &AnalyticsSettings::maxEventCount)
        .Field("retryDelay", &AnalyticsSettings::retryDelay);
}

} // namespace Kelmora::Analytics

#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/analytics/IAnalyticsSettings.h"

#include <cstdint>
#include <string>

namespace Kelmora::Analytics {

// The older analytics settings asset (create-menu entry "Kelmora/Analytics/Settings"), kept so that
// existing assets still load. Obsolete: "Оставлено для миграции настроек. Используйте BackendApiSettings".
// No installer binds it.
class AnalyticsSettings : public Engine::ScriptableObject, public IAnalyticsSettings {
public:
    static constexpr const char* MenuName = "Kelmora/Analytics/Settings";
    static constexpr const char* ObsoleteNote = "Оставлено для миграции настроек. Используйте BackendApiSettings";

    static void Describe(Engine::TypeDescription<AnalyticsSettings>& type);

    const Events::ProfilePropertiesOptions& ProfilePropertiesOptions() const override {
        return profilePropertiesOptions;
    }
    std::int32_t MaxBatchedEventsCount() const override { return maxEventCount; }
    float WakeUpDelayInSec() const override { return retryDelay; }
    std::string GetEventUrl() const override { return url; }
    std::string GetProfileUrl(const std::string& userId) const override { return url + "/" + userId; }
    const std::string& Url() const { return url; }
    const std::string& ProfileUrl() const { return url; }

    std::string url;
    Events::ProfilePropertiesOptions profilePropertiesOptions;
    // At least 1.
    std::int32_t maxEventCount = 1;
    float retryDelay = 3.0f;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::AnalyticsSettings, "Kelmora.Analytics.AnalyticsSettings")

#pragma once

#include "packages/analytics/Events/ProfilePropertiesOptions.h"

#include <cstdint>
#include <string>

namespace Kelmora::Analytics {

// What the analytics sender needs of the backend: the profile's switches, the batching and the two URLs.
class IAnalyticsSettings {
public:
    virtual ~IAnalyticsSettings() = default;

    virtual const Events::ProfilePropertiesOptions& ProfilePropertiesOptions() const = 0;
    // The largest batch of events in one post.
    virtual std::int32_t MaxBatchedEventsCount() const = 0;
    // Seconds to wait after a failed batch or a lost connection.
    virtual float WakeUpDelayInSec() const = 0;
    virtual std::string GetEventUrl() const = 0;
    virtual std::string GetProfileUrl(const std::string& userId) const = 0;
};

} // namespace Kelmora::Analytics

#include "engine/core/TypeName.h"
ENGINE_TYPE_NAME(Kelmora::Analytics::IAnalyticsSettings, "Kelmora.Analytics.IAnalyticsSettings")

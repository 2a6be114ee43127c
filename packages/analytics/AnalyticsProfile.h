#pragma once

#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Kelmora::Analytics {

// The analytics counters kept across sessions, in data_AnalyticsProfile.dat:
// {"aggregatedGameTime": ms, "playtimeSentCounter": minutes reported, "sessionCount": sessions started}.
struct AnalyticsProfile {
    std::int64_t aggregatedGameTime = 0;
    std::int32_t playtimeSentCounter = 0;
    std::int32_t sessionCount = 0;

    bool IsFirstSession() const { return sessionCount == 0; }

    friend bool operator==(const AnalyticsProfile&, const AnalyticsProfile&) = default;
};

void to_json(nlohmann::ordered_json& json, const AnalyticsProfile& profile);
// Missing members keep their defaults.
void from_json(const nlohmann::ordered_json& json, AnalyticsProfile& profile);

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::AnalyticsProfile, "Kelmora.Analytics.AnalyticsProfile")

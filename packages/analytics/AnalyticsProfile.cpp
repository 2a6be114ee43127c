/*
 * Converts the saved counters to and from JSON under the same three keys, so a key renamed in only
 * one function makes that counter load as its default.
 */
#include "packages/analytics/AnalyticsProfile.h"

namespace Kelmora::Analytics {

void to_json(nlohmann::ordered_json& json, const AnalyticsProfile& profile) {
    json = nlohmann::ordered_json::object();
    json["aggregatedGameTime"] = profile.aggregatedGameTime;
    json["playtimeSentCounter"] = profile.playtimeSentCounter;
    json["sessionCount"] = profile.sessionCount;
}

void from_json(const nlohmann::ordered_json& json, AnalyticsProfile& profile) {
    // A missing key keeps the current value, but a null or other non-numeric member throws.
    profile.aggregatedGameTime = json.value("aggregatedGameTime", profile.aggregatedGameTime);
    profile.playtimeSentCounter = json.value("playtimeSentCounter", profile.playtimeSentCounter);
    profile.sessionCount = json.value("sessionCount", profile.sessionCount);
}

} // namespace Kelmora::Analytics

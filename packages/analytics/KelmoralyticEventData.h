#pragma once

#include "engine/assets/Json.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelmora::Analytics {

// The envelope of one event: its name, the user, the Unix milliseconds (UTC) it was built at, its
// position among the envelopes of that millisecond, and the event itself.
struct KelmoralyticEventData {
    std::string eventName;
    std::string userId;
    std::int64_t eventTime = 0;
    std::int32_t subsequence = 0;
    std::shared_ptr<const AnalyticsEvent> value;
};

// {"event_name", "user_id", "event_time", "split_num", "value"}; a missing event writes "value": null.
void to_json(Engine::Json& json, const KelmoralyticEventData& data);

} // namespace Kelmora::Analytics

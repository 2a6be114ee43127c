#pragma once

#include "engine/core/TypeName.h"
#include "packages/analytics/KelmoralyticEventData.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Kelmora::Analytics {

// Builds envelopes. Envelopes built within one millisecond get split numbers 0, 1, 2, ... in build
// order, so ("event_time", "split_num") orders all envelopes of a run.
class KelmoralyticEventDataFactory {
public:
    KelmoralyticEventData Create(const std::string& userId, std::shared_ptr<const AnalyticsEvent> evt);
    // The split number; `eventTime` gets the current UTC time in Unix milliseconds.
    std::int32_t CalculateEventTime(std::int64_t& eventTime);

private:
    std::int64_t lastEventTime = std::numeric_limits<std::int64_t>::min();
    std::int32_t subsequenceCounter = 0;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::KelmoralyticEventDataFactory, "Kelmora.Analytics.KelmoralyticEventDataFactory")

#include "packages/analytics/KelmoralyticEventDataFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/core/UtcClock.h"

namespace Kelmora::Analytics {

KelmoralyticEventData KelmoralyticEventDataFactory::Create(const std::string& userId,
                                                           std::shared_ptr<const AnalyticsEvent> evt) {
    if (!evt)
        throw Engine::ArgumentNullException("evt");
    KelmoralyticEventData data;
    data.eventName = evt->Name();
    data.userId = userId;
    data.subsequence = CalculateEventTime(data.eventTime);
    data.value = std::move(evt);
    return data;
}

std::int32_t KelmoralyticEventDataFactory::CalculateEventTime(std::int64_t& eventTime) {
    eventTime = Engine::UtcClock::NowUnixMilliseconds();
    std::int32_t split = 0;
    if (eventTime == lastEventTime) {
        split = subsequenceCounter;
    } else {
        subsequenceCounter = 0;
        lastEventTime = eventTime;
    }
    subsequenceCounter = split + 1;
    return split;
}

} // namespace Kelmora::Analytics

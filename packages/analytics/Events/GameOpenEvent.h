#pragma once

#include "packages/analytics/AnalyticsEvent.h"

namespace Kelmora::Analytics::Events {

// "Game Open": the session started or the application came back into focus.
class GameOpenEvent : public AnalyticsEvent {
public:
    std::string Name() const override { return "Game Open"; }
};

} // namespace Kelmora::Analytics::Events

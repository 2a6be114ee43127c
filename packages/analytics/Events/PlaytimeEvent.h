#pragma once

#include "packages/analytics/AnalyticsEvent.h"

#include <cstdint>

namespace Kelmora::Analytics::Events {

// "Playtime": a whole minute of game time was reached ("gametime_minute").
class PlaytimeEvent : public AnalyticsEvent {
public:
    std::string Name() const override { return "Playtime"; }

    std::int32_t minute = 0;

protected:
    void WriteMembers(Engine::Json& json) const override { json["gametime_minute"] = minute; }
};

} // namespace Kelmora::Analytics::Events

#pragma once

#include "packages/analytics/AnalyticsEvent.h"

#include <cstdint>

namespace Kelmora::Analytics::Events {

// "Game Close": the application lost focus; "duration" is the game-clock milliseconds since the last
// "Game Open".
class GameCloseEvent : public AnalyticsEvent {
public:
    std::string Name() const override { return "Game Close"; }

    std::int32_t duration = 0;

protected:
    void WriteMembers(Engine::Json& json) const override { json["duration"] = duration; }
};

} // namespace Kelmora::Analytics::Events

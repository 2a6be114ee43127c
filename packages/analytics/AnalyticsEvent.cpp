/*
 * Builds an event's JSON through a virtual hook.
 */
#include "packages/analytics/AnalyticsEvent.h"

namespace Kelmora::Analytics {

Engine::Json AnalyticsEvent::ToJson() const {
    Engine::Json json = Engine::Json::object();
    WriteMembers(json);
    // Written last, so it replaces any "game_time" member a derived class wrote.
    json["game_time"] = playerTime;
    return json;
}

void AnalyticsEvent::WriteMembers(Engine::Json&) const {}

} // namespace Kelmora::Analytics

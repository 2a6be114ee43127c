#pragma once

#include "Scripts/Analytics/Events/TextMember.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <optional>
#include <string>

namespace Game::Analytics::Events {

// The events that carry only the selected skin's id ("leader_id"), named by the derived class.
class LeaderEvent : public Kelmora::Analytics::AnalyticsEvent {
public:
    std::optional<std::string> leaderId;

protected:
    void WriteMembers(Engine::Json& json) const override { WriteTextMember(json, "leader_id", leaderId); }
};

} // namespace Game::Analytics::Events

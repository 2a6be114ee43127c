#pragma once

#include "Scripts/Analytics/Events/TextMember.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <optional>
#include <string>

namespace Game::Analytics::Events {

// "UI Window Open": the content scene it happened in, the window's id and what opened it.
class WindowOpenEvent : public Kelmora::Analytics::AnalyticsEvent {
public:
    std::string Name() const override { return "UI Window Open"; }

    std::optional<std::string> location;
    std::optional<std::string> id;
    std::optional<std::string> openTrigger;

protected:
    void WriteMembers(Engine::Json& json) const override {
        WriteTextMember(json, "location", location);
        WriteTextMember(json, "id", id);
        WriteTextMember(json, "open_trigger", openTrigger);
    }
};

} // namespace Game::Analytics::Events

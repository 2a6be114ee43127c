#pragma once

#include "Scripts/Analytics/Events/TextMember.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <optional>
#include <string>

namespace Game::Analytics::Events {

// "UI Window Close": the content scene it happened in, the window's id and what closed it.
class WindowCloseEvent : public Kelmora::Analytics::AnalyticsEvent {
public:
    std::string Name() const override { return "UI Window Close"; }

    std::optional<std::string> location;
    std::optional<std::string> id;
    std::optional<std::string> closeTrigger;

protected:
    void WriteMembers(Engine::Json& json) const override {
        WriteTextMember(json, "location", location);
        WriteTextMember(json, "id", id);
        WriteTextMember(json, "close_trigger", closeTrigger);
    }
};

} // namespace Game::Analytics::Events

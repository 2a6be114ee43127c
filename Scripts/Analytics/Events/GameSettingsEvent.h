/*
 * Carries four optional texts, which the sender fills before handing the event over and
 * WriteMembers turns into JSON members.
 */
#pragma once

#include "Scripts/Analytics/Events/TextMember.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <optional>
#include <string>

namespace Game::Analytics::Events {

// "Game Settings": the player's switches, each "On" or "Off".
class GameSettingsEvent : public Kelmora::Analytics::AnalyticsEvent {
public:
    std::string Name() const override { return "Game Settings"; }

    // Unset is written as null, not as "Off", so a switch that was never filled in stays distinct
    // from one that is off.
    std::optional<std::string> sound;
    std::optional<std::string> music;
    std::optional<std::string> vibration;
    std::optional<std::string> graphics;

protected:
    void WriteMembers(Engine::Json& json) const override {
        WriteTextMember(json, "sound", sound);
        WriteTextMember(json, "music", music);
        WriteTextMember(json, "vibration", vibration);
        WriteTextMember(json, "graphics", graphics);
    }
};

} // namespace Game::Analytics::Events

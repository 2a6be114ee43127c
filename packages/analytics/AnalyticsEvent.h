#pragma once

#include "engine/assets/Json.h"

#include <cstdint>
#include <string>

namespace Kelmora::Analytics {

// The base of every analytics event. An event is written as the JSON object of its own members
// (WriteMembers) plus "game_time", the game time in milliseconds when it was sent.
//
//   class LevelStartEvent : public AnalyticsEvent {
//   public:
//       std::string Name() const override { return "Level Start"; }
//       std::string leaderId;
//   protected:
//       void WriteMembers(Engine::Json& json) const override { json["leader_id"] = leaderId; }
//   };
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    // The envelope's "event_name".
    virtual std::string Name() const = 0;
    std::int64_t PlayerTime() const { return playerTime; }
    void SetPlayerTime(std::int64_t milliseconds) { playerTime = milliseconds; }

    Engine::Json ToJson() const;

protected:
    // Writes the members of the actual class; the base writes "game_time" after them.
    virtual void WriteMembers(Engine::Json& json) const;

private:
    std::int64_t playerTime = 0;
};

} // namespace Kelmora::Analytics

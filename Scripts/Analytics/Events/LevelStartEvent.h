#pragma once

#include "Scripts/Analytics/Events/LeaderEvent.h"

namespace Game::Analytics::Events {

// "Level Start": a round started.
class LevelStartEvent : public LeaderEvent {
public:
    std::string Name() const override { return "Level Start"; }
};

} // namespace Game::Analytics::Events

#pragma once

#include "Scripts/Analytics/Events/LeaderEvent.h"

namespace Game::Analytics::Events {

// "Booster Use": the boost button was pressed.
class BoosterUseEvent : public LeaderEvent {
public:
    std::string Name() const override { return "Booster Use"; }
};

} // namespace Game::Analytics::Events

#pragma once

#include "Scripts/Analytics/Events/LeaderEvent.h"

namespace Game::Analytics::Events {

// "Start Button Click": the main menu's start button was pressed.
class StartButtonClickEvent : public LeaderEvent {
public:
    std::string Name() const override { return "Start Button Click"; }
};

} // namespace Game::Analytics::Events

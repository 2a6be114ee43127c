#pragma once

// Arena.SilentAnalyticEventsSender: the game's analytics events for the arena app until analytics is
// wired: every event is dropped.

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"

#include "engine/core/TypeName.h"

namespace Arena {

class SilentAnalyticEventsSender final : public Game::Analytics::IMainAnalyticEventsSender {
public:
    void SendLevelStart() override {}
    void SendLevelEnd(std::int32_t, const Game::Gameplay::PlayerStats&, Game::Gameplay::GameResult) override {
    }
    void SendBoosterUse() override {}
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::SilentAnalyticEventsSender, "Arena.SilentAnalyticEventsSender")

/*
 * Lets a test tell a booster report from level reports: each override adds one to its own public
 * counter and drops its arguments, so what a level end carried cannot be checked here.
 */
#pragma once

#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "tests/Scripts/Analytics/IgnoringAnalyticEventsSender.h"

#include <cstdint>

namespace BoosterTests {

// Counts the game's analytics reports by kind.
class BoosterUseRecorder : public AnalyticsTests::IgnoringAnalyticEventsSender {
public:
    void SendLevelStart() override { ++levelStarts; }
    void SendLevelEnd(std::int32_t, const Game::Gameplay::PlayerStats&, Game::Gameplay::GameResult) override {
        ++levelEnds;
    }
    void SendBoosterUse() override { ++boosterUses; }

    int levelStarts = 0;
    int levelEnds = 0;
    int boosterUses = 0;
};

} // namespace BoosterTests

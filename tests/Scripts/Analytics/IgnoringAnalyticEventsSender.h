#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/PlayerStats.h"

#include <cstdint>
#include <string>

namespace AnalyticsTests {

// A sender that drops every event; test fakes derive from it and override only what they record.
class IgnoringAnalyticEventsSender : public Game::Analytics::IMainAnalyticEventsSender {
public:
    Engine::Task<void> InitializeAsync(Engine::CancellationToken) override { co_return; }
    void SendPrivacyClose() override {}
    void SendInitialGameSettings() override {}
    void SendGameSettingsChange() override {}
    void SendWindowOpen(std::string, Game::Analytics::WindowTrigger) override {}
    void SendWindowClose(std::string, Game::Analytics::WindowTrigger) override {}
    void SendBoosterUse() override {}
    void SendStartButtonClick() override {}
    void SendLevelStart() override {}
    void SendLevelEnd(std::int32_t, const Game::Gameplay::PlayerStats&, Game::Gameplay::GameResult) override {}
};

} // namespace AnalyticsTests

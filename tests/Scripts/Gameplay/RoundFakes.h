#pragma once

#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "Scripts/Haptics/HapticController.h"
#include "tests/Scripts/Analytics/IgnoringAnalyticEventsSender.h"

#include "packages/analytics/IAnalyticsService.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace GameplayTests {

// Keeps the round's analytics reports.
class RecordingAnalyticEventsSender : public AnalyticsTests::IgnoringAnalyticEventsSender {
public:
    struct LevelEnd {
        std::int32_t place = 0;
        Game::Gameplay::PlayerStats stats;
        Game::Gameplay::GameResult result = Game::Gameplay::GameResult::WinByTimer;
    };

    void SendLevelStart() override { ++levelStarts; }
    void SendLevelEnd(std::int32_t place, const Game::Gameplay::PlayerStats& stats,
                      Game::Gameplay::GameResult result) override {
        levelEnds.push_back({place, stats, result});
    }

    int levelStarts = 0;
    std::vector<LevelEnd> levelEnds;
};

// Keeps the feedback actions asked for. Given the settings, it also plays them as the game's controller
// does; without, it plays nothing.
class RecordingHapticController : public Game::Haptics::HapticController {
public:
    RecordingHapticController() : HapticController(nullptr, nullptr) {}
    RecordingHapticController(std::shared_ptr<Game::Gameplay::GameplaySettings> gameplaySettings,
                              std::shared_ptr<Game::Settings::ISettings> settings)
        : HapticController(std::move(gameplaySettings), std::move(settings)) {}

    void PlayFeedback(Game::Haptics::FeedbackActionType type) override {
        played.push_back(type);
        HapticController::PlayFeedback(type);
    }

    std::vector<Game::Haptics::FeedbackActionType> played;
};

// Counts state commits.
class RecordingAnalyticsService : public Kelmora::Analytics::IAnalyticsService {
public:
    Engine::Task<void> Initialize(std::string, Engine::CancellationToken) override { co_return; }
    void AllowSendPerformanceInfo(bool) override {}
    void Send(std::shared_ptr<Kelmora::Analytics::AnalyticsEvent>) override {}
    void OnStateCommit() override { ++commits; }
    void Dispose() override {}

    int commits = 0;
};

} // namespace GameplayTests

#pragma once

#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "Scripts/Haptics/HapticController.h"
#include "tests/Scripts/Analytics/IgnoringAnalyticEventsSender.h"

#include "packages/analytics/IAnalyticsService.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
        order.push_back("Level End");
    }

    // "UI Window Open" / "UI Window Close": which, the window's id and the trigger.
    struct WindowEvent {
        std::string name;
        std::string windowId;
        Game::Analytics::WindowTrigger trigger = Game::Analytics::WindowTrigger::Auto;

        bool operator==(const WindowEvent&) const = default;
    };

    void SendWindowOpen(std::string windowId, Game::Analytics::WindowTrigger trigger) override {
        windowEvents.push_back({"UI Window Open", std::move(windowId), trigger});
        order.push_back("UI Window Open");
    }
    void SendWindowClose(std::string windowId, Game::Analytics::WindowTrigger trigger) override {
        windowEvents.push_back({"UI Window Close", std::move(windowId), trigger});
        order.push_back("UI Window Close");
    }
    void SendStartButtonClick() override { ++startButtonClicks; }
    void SendGameSettingsChange() override { ++settingsChanges; }

    int levelStarts = 0;
    std::vector<LevelEnd> levelEnds;
    std::vector<WindowEvent> windowEvents;
    int startButtonClicks = 0;
    int settingsChanges = 0;
    // The names of the level-end and window events, in the order they were sent.
    std::vector<std::string> order;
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

// Stands in for the world camera where the round's labels need one: every world point shows at its own
// x and y in front of the camera, or at `screenPoint` once a test sets it.
class FlatCameraUtility : public Kelmora::GameCamera::ICameraUtility {
public:
    Engine::Vector3 ViewportToWorldPoint(const Engine::Vector3& position) const override { return position; }
    Engine::Vector3 WorldToScreenPoint(const Engine::Vector3& position) const override {
        return screenPoint ? *screenPoint : Engine::Vector3(position.x, position.y, 1.0f);
    }
    Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& position) const override { return position; }
    Engine::Vector3 ScreenToWorldPoint(const Engine::Vector3& position) const override { return position; }
    Engine::Ray ScreenPointToRay(const Engine::Vector3& position) const override {
        return Engine::Ray(position, Engine::Vector3::Forward());
    }
    bool IsBoundsVisible(const Engine::Bounds&, const Engine::Vector3&) const override { return true; }
    bool IsWorldPointOnScreenBounds(const Engine::Vector3&, float) const override { return true; }
    bool IsScreenPointOnScreenBounds(Engine::Vector2, float) const override { return true; }

    std::optional<Engine::Vector3> screenPoint;
};

} // namespace GameplayTests

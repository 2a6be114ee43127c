#pragma once

#include "Scripts/Analytics/WindowTrigger.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <string>

// The round's records, defined header-only in Scripts/Gameplay/State; declared here so that the game's
// analytics stays below the round that reports to it.
namespace Game::Gameplay {
struct PlayerStats;
enum class GameResult : std::int32_t;
} // namespace Game::Gameplay

namespace Game::Analytics {

// The game's own analytics events.
class IMainAnalyticEventsSender {
public:
    virtual ~IMainAnalyticEventsSender() = default;

    // Starts the analytics session for the current user; fails when the session could not start.
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) = 0;
    // "Start Privacy Close": the terms were accepted in this run.
    virtual void SendPrivacyClose() = 0;
    // "Game Settings" with the switches as they are at start-up.
    virtual void SendInitialGameSettings() = 0;
    // "Game Settings" after a switch changed in a settings window.
    virtual void SendGameSettingsChange() = 0;
    // "UI Window Open" / "UI Window Close" with the loaded content scene, the window's id and the trigger.
    virtual void SendWindowOpen(std::string windowId, WindowTrigger openTrigger) = 0;
    virtual void SendWindowClose(std::string windowId, WindowTrigger closeTrigger) = 0;
    // "Booster Use" with the selected skin's id: the boost button was pressed (pickups send nothing).
    virtual void SendBoosterUse() = 0;
    // "Start Button Click" with the selected skin's id.
    virtual void SendStartButtonClick() = 0;
    // "Level Start" with the selected skin's id.
    virtual void SendLevelStart() = 0;
    // "Level End" with the player's place, the round's statistics and how the round ended.
    virtual void SendLevelEnd(std::int32_t leaderboardPlace, const Gameplay::PlayerStats& playerStats,
                              Gameplay::GameResult result) = 0;
};

} // namespace Game::Analytics

ENGINE_TYPE_NAME(Game::Analytics::IMainAnalyticEventsSender, "Game.Analytics.IMainAnalyticEventsSender")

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

    // Starts the analytics session for the current user. Not pure yet, so that senders written before it
    // keep building; a sender must override it, as every operation below with a body.
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) {
        (void)token;
        co_return;
    }
    // "Start Privacy Close": the terms were accepted in this run.
    virtual void SendPrivacyClose() {}
    // "Game Settings" with the switches as they are at start-up.
    virtual void SendInitialGameSettings() {}
    // "Game Settings" after a switch changed in a settings window.
    virtual void SendGameSettingsChange() {}
    // "UI Window Open" / "UI Window Close" with the loaded content scene, the window's id and the trigger.
    virtual void SendWindowOpen(std::string windowId, WindowTrigger openTrigger) {
        (void)windowId;
        (void)openTrigger;
    }
    virtual void SendWindowClose(std::string windowId, WindowTrigger closeTrigger) {
        (void)windowId;
        (void)closeTrigger;
    }
    // "Start Button Click" with the selected skin's id.
    virtual void SendStartButtonClick() {}
    // "Level Start" with the selected skin's id.
    virtual void SendLevelStart() = 0;
    // "Level End" with the player's place, the round's statistics and how the round ended.
    virtual void SendLevelEnd(std::int32_t leaderboardPlace, const Gameplay::PlayerStats& playerStats,
                              Gameplay::GameResult result) = 0;
    // "Booster Use" with the selected skin's id: the boost button was pressed (pickups send nothing).
    virtual void SendBoosterUse() {}
};

} // namespace Game::Analytics

ENGINE_TYPE_NAME(Game::Analytics::IMainAnalyticEventsSender, "Game.Analytics.IMainAnalyticEventsSender")

#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>

// The round's records, defined header-only in Scripts/Gameplay/State; declared here so that the game's
// analytics stays below the round that reports to it.
namespace Game::Gameplay {
struct PlayerStats;
enum class GameResult : std::int32_t;
} // namespace Game::Gameplay

namespace Game::Analytics {

// The game's own analytics events. Only the round's start and end so far; the other events come with
// the sender.
class IMainAnalyticEventsSender {
public:
    virtual ~IMainAnalyticEventsSender() = default;

    // "Level Start" with the selected skin's id.
    virtual void SendLevelStart() = 0;
    // "Level End" with the player's place, the round's statistics and how the round ended.
    virtual void SendLevelEnd(std::int32_t leaderboardPlace, const Gameplay::PlayerStats& playerStats,
                              Gameplay::GameResult result) = 0;
    // "Booster Use" with the selected skin's id: the boost button was pressed (pickups send nothing).
    // Not pure yet, so that senders written before it keep building; a sender must override it.
    virtual void SendBoosterUse() {}
};

} // namespace Game::Analytics

ENGINE_TYPE_NAME(Game::Analytics::IMainAnalyticEventsSender, "Game.Analytics.IMainAnalyticEventsSender")

#pragma once

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Game::Gameplay {

// The player's statistics for one round, kept by the player's leader and copied whole into the
// round-end report. Header-only, so that the game's analytics can read it without linking the round.
struct PlayerStats {
    // Engine game time, in seconds, when the player's leader started.
    float startTime = 0.0f;
    // Highest Level of the player's crowd in the round.
    std::int32_t maxLevel = 0;
    // Level at the last change.
    std::int32_t currentLevel = 0;
    // Units taken from other crowds.
    std::int32_t enemiesUnitCount = 0;
    // Units that joined while still marked neutral.
    std::int32_t neutralUnitCount = 0;
    // Members lost to other crowds or to the zone.
    std::int32_t captureByEnemyCount = 0;
    // Members destroyed by obstacles.
    std::int32_t captureByObstacleCount = 0;
    // Demoted leaders taken.
    std::int32_t captureLeader = 0;
    // Boosts taken, by button or pickup.
    std::int32_t boosterUseCount = 0;

    bool operator==(const PlayerStats&) const = default;

    // "PlayerStats { startTime = 1.5, maxLevel = 3, ... }".
    std::string ToString() const {
        return Engine::Format("PlayerStats {{ startTime = {0}, maxLevel = {1}, currentLevel = {2}, "
                              "enemiesUnitCount = {3}, neutralUnitCount = {4}, captureByEnemyCount = {5}, "
                              "captureByObstacleCount = {6}, captureLeader = {7}, boosterUseCount = {8} }}",
                              startTime, maxLevel, currentLevel, enemiesUnitCount, neutralUnitCount,
                              captureByEnemyCount, captureByObstacleCount, captureLeader, boosterUseCount);
    }
};

static_assert(sizeof(PlayerStats) == 9 * 4, "nine 4-byte fields, copied whole into the round-end report");

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::PlayerStats, "Game.Gameplay.PlayerStats")

#pragma once

#include "Scripts/Analytics/Events/TextMember.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Analytics::Events {

// "Level End": how the round ended for the player and the player's statistics of the round.
class LevelEndEvent : public Kelmora::Analytics::AnalyticsEvent {
public:
    std::string Name() const override { return "Level End"; }

    std::optional<std::string> leaderId;
    std::int32_t leaderboardPlace = 0;
    std::optional<std::string> result;
    std::int32_t durationGametime = 0;
    std::int32_t maxLevel = 0;
    std::int32_t finalLevel = 0;
    std::int32_t enemiesUnitCount = 0;
    std::int32_t neutralUnitCount = 0;
    std::int32_t captureByEnemyCount = 0;
    std::int32_t captureByObstacleCount = 0;
    std::int32_t captureLeader = 0;
    std::int32_t boosterUseCount = 0;

protected:
    void WriteMembers(Engine::Json& json) const override;
};

} // namespace Game::Analytics::Events

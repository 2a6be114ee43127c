/*
 * Turns a finished round's event into JSON: the two texts go through WriteTextMember and become
 * null while unset, whereas the numbers are written directly and so read 0 when they were never
 * filled in.
 */
#include "Scripts/Analytics/Events/LevelEndEvent.h"

namespace Game::Analytics::Events {

void LevelEndEvent::WriteMembers(Engine::Json& json) const {
    WriteTextMember(json, "leader_id", leaderId);
    json["leaderboard_place"] = leaderboardPlace;
    WriteTextMember(json, "result", result);
    json["duration_gametime"] = durationGametime;
    json["max_level"] = maxLevel;
    json["final_level"] = finalLevel;
    json["enemies_unit_cnt"] = enemiesUnitCount;
    json["neutral_unit_cnt"] = neutralUnitCount;
    json["capture_by_enemy_cnt"] = captureByEnemyCount;
    json["capture_by_obstacle_cnt"] = captureByObstacleCount;
    json["capture_leader"] = captureLeader;
    json["booster_use_cnt"] = boosterUseCount;
}

} // namespace Game::Analytics::Events

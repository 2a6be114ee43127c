#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"
#include "tests/Scripts/Gameplay/TestLeader.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace BotBehaviorTests {

// The test arena (see ArenaScenario) with the bot types registered and bots made from the test bot
// template (tests/Scripts/Gameplay/BotBehavior/assets/ArenaBot.prefab.json: speed 0, no starting units,
// its graph agent switched off, the three sensors with a detection radius of 12 on the units' layer, the
// outside-zone component). Bots are injected by hand: the crowd leader's settings and label factory, the
// unit factory, no player, and the arena's danger zone for the sensors and the outside-zone component. The
// zone has radius 130 until a test closes it.
class BotScenario : public GameplayTests::ArenaScenario {
protected:
    void SetUp() override;

    // A bot at `position` whose crowd reaches `level` with members parked one after another from
    // `firstMember`, `gap` apart.
    Game::Gameplay::CrowdLeaderBot* SpawnBot(const Engine::Vector3& position, int level = 1,
                                             const Engine::Vector3& firstMember = Engine::Vector3(),
                                             const Engine::Vector3& gap = Engine::Vector3(2.0f, 0.0f, 0.0f));
    // A test leader whose crowd reaches `level` likewise.
    GameplayTests::TestLeader* SpawnCrowd(const Engine::Vector3& position, int level,
                                          const Engine::Vector3& firstMember,
                                          const Engine::Vector3& gap = Engine::Vector3(2.0f, 0.0f, 0.0f));
    std::vector<Game::Gameplay::CrowdUnit*> AddMembers(Game::Gameplay::CrowdLeader& leader, int count,
                                                       const Engine::Vector3& first,
                                                       const Engine::Vector3& gap);
    // The zone closes to `radius` on the next frame (which this runs).
    void CloseZoneTo(float radius);
    // The bot graph of the game's assets.
    std::shared_ptr<Engine::BehaviorGraph> BotGraph() const;
    // A graph of the node given as JSON alone, with the variables given.
    static std::shared_ptr<Engine::BehaviorGraph> SingleNodeGraph(const std::string& variablesJson,
                                                                  const std::string& nodeJson);

    Game::DangerZone::DangerZoneController* zone = nullptr;
    std::shared_ptr<Engine::ObjectTemplate> botTemplate;
    std::shared_ptr<Engine::AssetDatabase> botFixtures;
};

} // namespace BotBehaviorTests

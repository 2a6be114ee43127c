/*
 * Builds the shared ground for the bot tests: SetUp registers the node types, finds the arena's
 * danger zone and loads the bot template, and the helpers then spawn bots and crowds, shrink the
 * zone and supply graphs. SetUp has to succeed first, because spawning uses the template and the
 * zone it stores. Bots and test leaders get their members through the same helper, so levels and
 * positions follow one rule.
 */
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"

#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"
#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"
#include "Scripts/Gameplay/BotBehavior/NeutralUnitDetector.h"
#include "Scripts/Gameplay/BotBehavior/RegisterBotBehaviorTypes.h"
#include "Scripts/Gameplay/UI/LeaderUI.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"

namespace BotBehaviorTests {

using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;

void BotScenario::SetUp() {
    ArenaScenario::SetUp();
    if (HasFatalFailure())
        return;
    // Comes before any graph is loaded, since graphs name their nodes by registered types.
    Game::Gameplay::BotBehavior::RegisterBotBehaviorTypes();
    zone = Engine::GameObject::FindObjectOfType<Game::DangerZone::DangerZoneController>();
    ASSERT_NE(zone, nullptr) << "the arena has no danger zone";
    // A second database rooted in the test assets; the game's own assets keep coming from
    // `database`.
    botFixtures = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) +
                                                          "/tests/Scripts/Gameplay/BotBehavior/assets");
    botTemplate = botFixtures->Load<Engine::ObjectTemplate>("ArenaBot.prefab.json");
}

CrowdLeaderBot* BotScenario::SpawnBot(const Engine::Vector3& position, int level,
                                      const Engine::Vector3& firstMember, const Engine::Vector3& gap) {
    auto labels = container->Resolve<std::shared_ptr<Game::Gameplay::UI::LeaderUI::Factory>>();
    CrowdLeaderBot* bot = nullptr;
    // The callback wires the clone before Instantiate returns, and it also hands the bot's pointer
    // out to the enclosing function.
    Engine::Instantiate(
        *botTemplate, position, Engine::Quaternion::Identity(), nullptr, [&](Engine::GameObject& clone) {
            bot = clone.GetComponent<CrowdLeaderBot>();
            // The cast is needed because the bot's own Construct hides the base class's overload.
            // Both have to run: this one for the leader's settings and labels, the next for the
            // bot's part.
            static_cast<CrowdLeader&>(*bot).Construct(settings, labels);
            bot->Construct(unitFactory, nullptr);
            clone.GetComponent<Game::Gameplay::BotBehavior::EnemyDetector>()->Construct(zone);
            clone.GetComponent<Game::Gameplay::BotBehavior::NeutralUnitDetector>()->Construct(zone);
            clone.GetComponent<Game::Gameplay::BotBehavior::AvoidanceResolver>()->Construct(zone);
            clone.GetComponent<Game::DangerZone::ZoneUnit>()->Construct(zone);
        });
    bot->SetLeaderUIPrefab(labelTemplate);
    // The leader counts as one level, so Level 3 needs two members and Level 1 none.
    AddMembers(*bot, level - 1, firstMember, gap);
    return bot;
}

GameplayTests::TestLeader* BotScenario::SpawnCrowd(const Engine::Vector3& position, int level,
                                                   const Engine::Vector3& firstMember,
                                                   const Engine::Vector3& gap) {
    GameplayTests::TestLeader* leader = SpawnLeader(position);
    AddMembers(*leader, level - 1, firstMember, gap);
    return leader;
}

std::vector<CrowdUnit*> BotScenario::AddMembers(CrowdLeader& leader, int count, const Engine::Vector3& first,
                                                const Engine::Vector3& gap) {
    std::vector<CrowdUnit*> members;
    for (int i = 0; i < count; ++i) {
        // Member i stands at first + gap * i: from (-9, 0, 4) with a gap of (2, 0, 0), three
        // members stand at x = -9, -7 and -5.
        members.push_back(SpawnUnit(first + gap * static_cast<float>(i)));
        leader.AddUnit(*members.back());
    }
    return members;
}

void BotScenario::CloseZoneTo(float radius) {
    // Replaces the zone's phases with a single one that ends at `radius`; the frame and the
    // assertion after it confirm the zone is there before the test goes on.
    zone->SetPhases({{1000.0f, 0.0f, radius}});
    Frames(1);
    ASSERT_FLOAT_EQ(zone->CurrentRadius(), radius);
}

std::shared_ptr<Engine::BehaviorGraph> BotScenario::BotGraph() const {
    return database->Load<Engine::BehaviorGraph>("Gameplay/BotBehavior/BotGraph.asset.json");
}

std::shared_ptr<Engine::BehaviorGraph> BotScenario::SingleNodeGraph(const std::string& variablesJson,
                                                                    const std::string& nodeJson) {
    // Both arguments are pasted in as they are, so they must be valid JSON: an array for the
    // variables, an object for the node. With repeat off, the graph keeps its final status for the
    // test to read until it is restarted.
    const Engine::Json fields = Engine::Json::parse("{\"repeat\": false, \"variables\": " + variablesJson +
                                                    ", \"root\": " + nodeJson + "}");
    // Errors in the node's bindings are thrown from here and left to the caller, which the test of
    // unbound fields relies on.
    return Engine::BehaviorGraph::FromJson(fields, "test graph");
}

} // namespace BotBehaviorTests

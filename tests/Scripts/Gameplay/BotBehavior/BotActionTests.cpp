/*
 * Checks the bot's behaviour-graph action nodes in two ways. The parameterised test looks up
 * registered node types and compares their metadata with a table. The scenario tests build one-off
 * graphs from JSON, tick them by hand on a spawned bot, and read the resulting status and
 * blackboard variables. A second run in a test needs Restart before Tick, and it usually follows a
 * change to the scene, so that both the success and the failure outcome of a node are seen on the
 * same agent.
 */
#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"
#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"
#include "Scripts/Gameplay/BotBehavior/RegisterBotBehaviorTypes.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/BehaviorNodeRegistry.h"
#include "engine/behavior/BehaviorNodeType.h"
#include "engine/behavior/BlackboardVariable.h"
#include "engine/behavior/Node.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using BotBehaviorTests::BotScenario;
using Engine::BehaviorGraphAgent;
using Engine::GameObject;
using Engine::Node;
using Engine::Ref;
using Engine::Vector3;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;

namespace {

// One row of the table below: what the registry is expected to report for a node type. The order
// of `fields` matters, because the test compares them by index.
struct NodeCase {
    const char* typeName;
    const char* id;
    const char* name;
    const char* story;
    // Field names with the type text of their variables.
    std::vector<std::pair<std::string, std::string>> fields;
};

class BotActionNodeType : public ::testing::TestWithParam<NodeCase> {};

// Graph assets refer to nodes by id and fields by name, so a changed id, field name or field type
// shows up here before it breaks the loading of a graph.
TEST_P(BotActionNodeType, IsRegisteredUnderItsIdWithItsNameStoryAndFields) {
    Game::Gameplay::BotBehavior::RegisterBotBehaviorTypes();
    const NodeCase& c = GetParam();

    const Engine::BehaviorNodeType* type = Engine::BehaviorNodeRegistry::Find(c.id);
    ASSERT_NE(type, nullptr) << c.typeName;
    // Id and type name must lead to the same object, so the pointers are compared rather than the
    // contents.
    EXPECT_EQ(Engine::BehaviorNodeRegistry::Find(c.typeName), type);
    EXPECT_EQ(type->TypeName(), c.typeName);
    EXPECT_EQ(type->Id(), c.id);
    EXPECT_EQ(type->Name(), c.name);
    EXPECT_EQ(type->Category(), "Action");
    EXPECT_EQ(type->Story(), c.story);
    // Fatal on purpose: the loop indexes the registered fields by the expected count, so a shorter
    // list would be read past its end.
    ASSERT_EQ(type->Fields().size(), c.fields.size());
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
        EXPECT_EQ(type->Fields()[i].name, c.fields[i].first);
        EXPECT_EQ(type->Fields()[i].typeText, c.fields[i].second) << c.fields[i].first;
        EXPECT_TRUE(type->Fields()[i].bindable);
    }
}

// Type texts of the sensor components are written with their full dotted name, while engine types
// such as Vector3 or GameObject appear in short form.
const char* const Resolver = "Game.Gameplay.BotBehavior.AvoidanceResolver";
const char* const Detector = "Game.Gameplay.BotBehavior.EnemyDetector";
const char* const NeutralDetector = "Game.Gameplay.BotBehavior.NeutralUnitDetector";

// Stories are compared letter by letter, and the case of their bracketed words need not match the
// field: "[position]" stands beside the field "Position". In the last row the field named "Self"
// has the avoidance resolver's type, not GameObject.
INSTANTIATE_TEST_SUITE_P(
    SixActions, BotActionNodeType,
    ::testing::Values(
        NodeCase{"CalculateAvoidanceAction",
                 "5805a67184c1c69e19f1148433920172",
                 "CalculateAvoidance",
                 "[AvoidanceResolver] Calculate [position] from [Enemy]",
                 {{"AvoidanceResolver", Resolver}, {"Position", "Vector3"}, {"Enemy", "GameObject"}}},
        NodeCase{"DetectEnemiesAction",
                 "6a8c5f46210715ec8e0209e6e941dc35",
                 "Detect Enemies",
                 "[EnemyDetector] detect [Enemies]",
                 {{"EnemyDetector", Detector}, {"Enemies", "List<GameObject>"}}},
        NodeCase{"DetectStrongerEnemyAction",
                 "12e51efb5d76e51c5da1909f60a50a4c",
                 "DetectStrongerEnemy",
                 "[EnemyDetector] detect stronger [enemy]",
                 {{"EnemyDetector", Detector}, {"Enemy", "GameObject"}}},
        NodeCase{"DetectWeakerEnemyAction",
                 "e69509b0eef9bbb3836f5953a7a4b760",
                 "DetectWeakerEnemy",
                 "[EnemyDetector] detect weaker [Enemy]",
                 {{"EnemyDetector", Detector}, {"Enemy", "GameObject"}}},
        NodeCase{"SelectNeutralTargetAction",
                 "b987f3ac9433fe81c0e1b4fd6adee061",
                 "Select neutral target",
                 "[NeutralUnitDetector] select nearest [target] without leader",
                 {{"NeutralUnitDetector", NeutralDetector}, {"Target", "GameObject"}}},
        NodeCase{"SetRandomPositionAction",
                 "509d1c4fab3db428e20e2a294738326a",
                 "SetRandomPosition",
                 "[Self] select random [position]",
                 {{"Self", Resolver}, {"Position", "Vector3"}}}));

// One bot at the origin (Level 3, members at z = -4) whose graph agent runs a graph of the test's by
// hand, one tick at a time.
class BotActionScenario : public BotScenario {
protected:
    // Blackboard shared by the graphs in this fixture. The nodes also bind to "Self", which is
    // used without being declared here.
    static constexpr const char* Variables =
        R"([{"name": "Enemies", "type": "List<GameObject>"}, {"name": "Enemy", "type": "GameObject"},
            {"name": "Target", "type": "GameObject"}, {"name": "Position", "type": "Vector3"}])";

    void SetUp() override {
        BotScenario::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the bot would be spawned into a half-built arena.
        if (HasFatalFailure())
            return;
        // Level 3 means the bot and two members, parked at (-2, 0, -4) and (0, 0, -4) by the
        // default gap of 2 along x. Weaker and stronger crowds in the tests are measured against
        // this level.
        bot = SpawnBot(Vector3(0, 0, 0), 3, Vector3(-2, 0, -4));
    }

    // Installs the graph and ticks it once. A test that has to fill a variable before the first
    // tick can't use this, since SetGraph and Tick happen together; it calls them itself.
    BehaviorGraphAgent& Run(const std::string& rootJson) {
        BehaviorGraphAgent& agent = *bot->Agent();
        agent.SetGraph(SingleNodeGraph(Variables, rootJson));
        agent.Tick();
        return agent;
    }
    // Builds a Sequence that first refreshes the detector's list and then runs the choosing node
    // `id`, because that node picks from the last detection. `output` is the name of the choosing
    // node's result field, which is stored in the variable "Enemy".
    static std::string Detect(const char* id, const char* output) {
        return R"({"type": "Sequence", "children": [
            {"type": "6a8c5f46210715ec8e0209e6e941dc35",
             "fields": {"EnemyDetector": {"variable": "Self"}, "Enemies": {"variable": "Enemies"}}},
            {"type": ")" +
               std::string(id) + R"(", "fields": {"EnemyDetector": {"variable": "Self"}, ")" + output +
               R"(": {"variable": "Enemy"}}}]})";
    }
    template <class T>
    T Read(const char* name) {
        // Value-initialised, so a failed read reports the variable's name and the test goes on
        // with an empty value instead of an indeterminate one.
        T value{};
        EXPECT_TRUE(bot->Agent()->GetVariableValue(name, value)) << name;
        return value;
    }

    CrowdLeaderBot* bot = nullptr;
};

// Each node is given without "fields", so the load itself has to throw. The message must hold the
// missing field's name in single quotes, which tells the graph's author what to bind. Another
// exception type isn't caught here and fails the test too.
TEST_F(BotActionScenario, GraphLeavingTheSensorFieldUnboundIsRefused) {
    const std::vector<std::pair<std::string, std::string>> nodes = {
        {"5805a67184c1c69e19f1148433920172", "AvoidanceResolver"},
        {"6a8c5f46210715ec8e0209e6e941dc35", "EnemyDetector"},
        {"12e51efb5d76e51c5da1909f60a50a4c", "EnemyDetector"},
        {"e69509b0eef9bbb3836f5953a7a4b760", "EnemyDetector"},
        {"b987f3ac9433fe81c0e1b4fd6adee061", "NeutralUnitDetector"},
        {"509d1c4fab3db428e20e2a294738326a", "Self"}};
    for (const auto& [id, field] : nodes) {
        try {
            SingleNodeGraph(Variables, R"({"type": ")" + id + R"("})");
            ADD_FAILURE() << id << " loaded without its " << field;
        } catch (const Engine::JsonException& error) {
            EXPECT_NE(std::string(error.what()).find("'" + field + "'"), std::string::npos) << error.what();
        }
    }
}

TEST_F(BotActionScenario, DetectEnemiesStoresWhatTheDetectorFound) {
    GameplayTests::TestLeader* other = SpawnCrowd(Vector3(6, 0, 0), 1, Vector3());
    Frames(1);

    BehaviorGraphAgent& agent = Run(R"({"type": "6a8c5f46210715ec8e0209e6e941dc35",
        "fields": {"EnemyDetector": {"variable": "Self"}, "Enemies": {"variable": "Enemies"}}})");
    EXPECT_EQ(agent.status(), Node::Status::Success);
    const auto enemies = Read<std::vector<Ref<GameObject>>>("Enemies");
    EXPECT_EQ(enemies, bot->GetComponent<Game::Gameplay::BotBehavior::EnemyDetector>()->Enemies());
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), &other->gameObject()), enemies.end());

    // An empty mask matches no layer, so not even the bot's own crowd is found. Moving the other
    // crowd away would not be enough, as the bot and its members would stay in the list.
    bot->GetComponent<Game::Gameplay::BotBehavior::EnemyDetector>()->SetLayerMask(Engine::LayerMask(0));
    // The graph is built with repeat off and has finished, so it must be restarted for the next
    // tick to run the node again.
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Failure);
    // Failure must also overwrite the variable; otherwise later nodes would work with the enemies
    // of the previous run.
    EXPECT_TRUE(Read<std::vector<Ref<GameObject>>>("Enemies").empty());
}

TEST_F(BotActionScenario, DetectEnemiesStoresTheDetectorsListObjectItself) {
    GameplayTests::TestLeader* other = SpawnCrowd(Vector3(6, 0, 0), 1, Vector3());
    Frames(1);
    auto* detector = bot->GetComponent<Game::Gameplay::BotBehavior::EnemyDetector>();

    BehaviorGraphAgent& agent = Run(R"({"type": "6a8c5f46210715ec8e0209e6e941dc35",
        "fields": {"EnemyDetector": {"variable": "Self"}, "Enemies": {"variable": "Enemies"}}})");
    std::shared_ptr<Engine::BlackboardVariable<std::vector<Ref<GameObject>>>> variable;
    ASSERT_TRUE(agent.GetVariable("Enemies", variable));
    // Compares addresses, not contents: two equal lists at different addresses would fail. Sharing
    // the list is what lets the next step see a new detection without another tick of the graph.
    EXPECT_EQ(variable->ValueObject(), &detector->Enemies()) << "the same list object, not a copy";

    // A detection made outside the graph shows through the variable.
    other->transform().SetPosition(Vector3(40, 0, 0));
    Frames(1);
    // Distance 40 is beyond the detection radius of 12, so this call drops the crowd from the
    // detector's list while the agent isn't ticked at all.
    detector->GetDetectedEnemies();
    EXPECT_EQ(std::find(variable->Value().begin(), variable->Value().end(), &other->gameObject()),
              variable->Value().end());
    EXPECT_EQ(variable->Value(), detector->Enemies());
}

// The lone leader has Level 1 against the bot's 3 and stands 6 away, inside the radius of 12.
TEST_F(BotActionScenario, DetectWeakerEnemySetsTheWeakerCrowdAndClearsItWhenGone) {
    GameplayTests::TestLeader* weak = SpawnCrowd(Vector3(6, 0, 0), 1, Vector3());
    Frames(1);

    BehaviorGraphAgent& agent = Run(Detect("e69509b0eef9bbb3836f5953a7a4b760", "Enemy"));
    EXPECT_EQ(agent.status(), Node::Status::Success);
    EXPECT_EQ(Read<Ref<GameObject>>("Enemy"), &weak->gameObject());

    // At 25 the crowd is out of range, but the bot's own crowd still fills the list. Detection
    // therefore succeeds, the Sequence reaches its second node, and it is that node which fails
    // and clears "Enemy".
    weak->transform().SetPosition(Vector3(0, 0, 25));
    Frames(1);
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Failure);
    EXPECT_FALSE(Read<Ref<GameObject>>("Enemy"));
}

TEST_F(BotActionScenario, DetectStrongerEnemySetsTheStrongerCrowdOrFails) {
    GameplayTests::TestLeader* strong = SpawnCrowd(Vector3(-7, 0, 0), 4, Vector3(-9, 0, 4));
    Frames(1);

    BehaviorGraphAgent& agent = Run(Detect("12e51efb5d76e51c5da1909f60a50a4c", "Enemy"));
    EXPECT_EQ(agent.status(), Node::Status::Success);
    // The leader is expected although its third member, at (-5, 0, 4), is nearer: about 6.4
    // against 7. Once a crowd's leader is the best choice, later members of the same crowd are
    // passed over.
    EXPECT_EQ(Read<Ref<GameObject>>("Enemy"), &strong->gameObject());

    strong->transform().SetPosition(Vector3(0, 0, 25));
    // Members are detected as objects of their own, so they have to leave the radius together with
    // their leader, or one of them would still be chosen as the stronger enemy.
    for (const Ref<CrowdUnit>& member : strong->Units())
        member->transform().SetPosition(Vector3(4, 0, 25));
    Frames(1);
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Failure);
    EXPECT_FALSE(Read<Ref<GameObject>>("Enemy"));
}

// Goes through three cases on one agent: no target yet, a target that can still be taken, and no
// unit left to take.
TEST_F(BotActionScenario, SelectNeutralTargetKeepsATakeableTargetAndFailsWithoutOne) {
    CrowdUnit* nearer = SpawnUnit(Vector3(5, 0, 0));
    CrowdUnit* farther = SpawnUnit(Vector3(0, 0, 9));
    Frames(1);
    const std::string select = R"({"type": "b987f3ac9433fe81c0e1b4fd6adee061",
        "fields": {"NeutralUnitDetector": {"variable": "Self"}, "Target": {"variable": "Target"}}})";

    BehaviorGraphAgent& agent = Run(select);
    EXPECT_EQ(agent.status(), Node::Status::Success);
    EXPECT_EQ(Read<Ref<GameObject>>("Target"), &nearer->gameObject());

    // Puts the unit at distance 9 in place of the one at 5. A node that picked the nearest unit
    // afresh on each run would switch back.
    ASSERT_TRUE(agent.SetVariableValue("Target", Ref<GameObject>(&farther->gameObject())));
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(Read<Ref<GameObject>>("Target"), &farther->gameObject()) << "the bot sticks to its target";

    GameplayTests::TestLeader* other = SpawnLeader(Vector3(-8, 0, 8));
    // With both units in a crowd there is no leaderless one left, so the kept target has to be
    // dropped as well.
    other->AddUnit(*nearer);
    other->AddUnit(*farther);
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Failure);
    EXPECT_FALSE(Read<Ref<GameObject>>("Target"));
}

TEST_F(BotActionScenario, CalculateAvoidanceWritesTheFlightPointOrZero) {
    // A bare object with no crowd components is enough, since only its position counts for this
    // node.
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform().SetPosition(Vector3(0, 0, 3));
    const std::string calculate = R"({"type": "5805a67184c1c69e19f1148433920172",
        "fields": {"AvoidanceResolver": {"variable": "Self"}, "Position": {"variable": "Position"},
                   "Enemy": {"variable": "Enemy"}}})";

    // The graph is set and ticked separately, because "Enemy" needs its value after SetGraph has
    // brought in the variables and before the first tick.
    BehaviorGraphAgent& agent = *bot->Agent();
    agent.SetGraph(SingleNodeGraph(Variables, calculate));
    ASSERT_TRUE(agent.SetVariableValue("Enemy", Ref<GameObject>(enemy)));
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Success);
    const Vector3 point = Read<Vector3>("Position");
    EXPECT_NEAR(point.x, 0.0f, 1e-3f);
    // The enemy is at z = 3 and the bot at 0, so the point lies straight behind the bot: 1 away
    // from it and 4 from the enemy.
    EXPECT_NEAR(point.z, -1.0f, 1e-3f);

    ASSERT_TRUE(agent.SetVariableValue("Enemy", Ref<GameObject>()));
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Failure);
    // The first run left (0, 0, -1) here, so reading zero shows that the failing run wrote the
    // variable rather than leaving it alone.
    EXPECT_EQ(Read<Vector3>("Position"), Vector3::Zero());
}

TEST_F(BotActionScenario, SetRandomPositionAlwaysSucceedsWithTheOriginWithoutAMesh) {
    // Kept away from the origin so that the two outcomes can be told apart: zero is about 14.1
    // from (10, 0, 10), far outside the 4 units allowed for a random point.
    bot->transform().SetPosition(Vector3(10, 0, 10));
    const std::string random = R"({"type": "509d1c4fab3db428e20e2a294738326a",
        "fields": {"Self": {"variable": "Self"}, "Position": {"variable": "Position"}}})";

    BehaviorGraphAgent& agent = Run(random);
    EXPECT_EQ(agent.status(), Node::Status::Success);
    const Vector3 point = Read<Vector3>("Position");
    EXPECT_LE(Vector3::Distance(point, Vector3(10, 0, 10)), 4.0f + 1e-3f);

    GameObject::Find("Ground")->GetComponent<Engine::NavMeshSurface>()->SetEnabled(false);
    agent.Restart();
    agent.Tick();
    // Without the mesh the node still reports success, so a graph can't use its status to tell a
    // real point from the fallback.
    EXPECT_EQ(agent.status(), Node::Status::Success);
    EXPECT_EQ(Read<Vector3>("Position"), Vector3::Zero());
}

TEST_F(BotActionScenario, NodeWhoseVariableHoldsNoSensorFailsAndSaysSoOnce) {
    // Removed at once and before the graph is set, so "Self" still names a live bot but the
    // component the node wants is not on it.
    Engine::Object::DestroyImmediate(bot->GetComponent<Game::Gameplay::BotBehavior::AvoidanceResolver>());
    const std::string random = R"({"type": "509d1c4fab3db428e20e2a294738326a",
        "fields": {"Self": {"variable": "Self"}, "Position": {"variable": "Position"}}})";

    BehaviorGraphAgent& agent = Run(random);
    EXPECT_EQ(agent.status(), Node::Status::Failure);
    agent.Restart();
    agent.Tick();
    EXPECT_EQ(agent.status(), Node::Status::Failure);

    // Two failing runs, one error: the message is not repeated after Restart, which keeps a graph
    // that fails again and again from flooding the log.
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors.front().find("AvoidanceResolver"), std::string::npos) << log->errors.front();
    log->errors.clear();
}

} // namespace

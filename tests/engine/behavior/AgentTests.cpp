/*
 * Checks how a BehaviorGraphAgent ticks its graph, keeps its variables and takes values for them
 * from files. The first tests build an agent in code through AgentHarness and count ticks by way
 * of a Probe node that writes to the blackboard. The later ones write a graph and a bot template
 * to a folder, then instantiate the bot and read the variables back from the clone. Graphs can be
 * shared between agents, while variable values belong to one agent. Errors are observed through a
 * LogCapture, installed before the code that is to fail.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// Probe reports its updates through the variable ticks, so the count can be read from outside.
// ticks has no value in the file and starts at 0, whereas Speed starts at 3.5.
const char* const CountingGraph = R"({
  "variables": [{"name": "Speed", "type": "float", "value": 3.5},
                {"name": "ticks", "type": "int"}],
  "root": {"type": "Probe", "fields": {"Updates": {"variable": "ticks"}}}
})";

TEST(BehaviorGraphAgent, TicksItsGraphOncePerFrame) {
    AgentHarness harness;
    harness.Run(CountingGraph);
    harness.runtime.RunFrames(3, 0.02);
    EXPECT_EQ(harness.Int("ticks"), 3);
}

TEST(BehaviorGraphAgent, DisabledAgentDoesNotTickAndResumesWhenEnabled) {
    AgentHarness harness;
    harness.Run(CountingGraph);
    harness.runtime.RunFrames(2, 0.02);
    harness.agent->SetEnabled(false);
    // Frames spent disabled are not made up for: 2 ticks before, none in these 5, then 1 after
    // enabling gives 3. The count survives the pause.
    harness.runtime.RunFrames(5, 0.02);
    EXPECT_EQ(harness.Int("ticks"), 2);
    // Variables can still be set while it is off, as the bot leader does.
    EXPECT_TRUE(harness.agent->SetVariableValue("Speed", 6.0f));
    harness.agent->SetEnabled(true);
    harness.runtime.RunFrames(1, 0.02);
    EXPECT_EQ(harness.Int("ticks"), 3);
}

TEST(BehaviorGraphAgent, InactiveObjectDoesNotTick) {
    AgentHarness harness;
    harness.Run(CountingGraph);
    harness.bot->SetActive(false);
    harness.runtime.RunFrames(3, 0.02);
    EXPECT_EQ(harness.Int("ticks"), 0);
}

TEST(BehaviorGraphAgent, SelfIsTheAgentsOwnObject) {
    AgentHarness harness;
    harness.Run(CountingGraph);
    Ref<GameObject> self;
    // Self is not declared in CountingGraph; the agent supplies it.
    ASSERT_TRUE(harness.agent->GetVariableValue("Self", self));
    EXPECT_EQ(self.Get(), harness.bot);
}

TEST(BehaviorGraphAgent, ThrowingNodeIsLoggedAndTheGraphStartsOverNextTick) {
    AgentHarness harness;
    harness.Run(R"({
      "variables": [{"name": "starts", "type": "int"}, {"name": "ends", "type": "int"}],
      "root": {"type": "Sequence", "children": [
        {"type": "Probe", "fields": {"RunningTicks": 1, "Starts": {"variable": "starts"},
                                     "Ends": {"variable": "ends"}}},
        {"type": "Throw"}]}
    })");
    auto log = LogCapture::Install();
    // Probe stays running in the first frame and ends in the second, where the sequence moves on
    // to Throw in the same tick. The exception is logged instead of leaving RunFrames, and the
    // agent is left without a status.
    harness.runtime.RunFrames(2, 0.02);
    EXPECT_TRUE(log->Contains(LogType::Exception, "the probe broke"));
    EXPECT_EQ(harness.Int("ends"), 1);
    EXPECT_FALSE(harness.agent->status().has_value());
    // The third frame starts from the root again, so Probe is started a second time.
    harness.runtime.RunFrames(1, 0.02);
    EXPECT_EQ(harness.Int("starts"), 2);
    log->Uninstall();
}

TEST(BehaviorGraphAgent, AgentWithoutAGraphIdles) {
    AgentHarness harness;
    harness.runtime.RunFrames(2, 0.02);
    EXPECT_EQ(harness.agent->root(), nullptr);
    EXPECT_FALSE(harness.agent->SetVariableValue("Speed", 1.0f));
}

TEST(BehaviorGraphAgent, EachAgentHasItsOwnBlackboard) {
    AgentHarness harness;
    // One graph object serves both agents, so a value written through the first would show in the
    // second if the graph itself held it.
    auto graph = BehaviorGraph::FromJson(Json::parse(CountingGraph));
    harness.agent->SetGraph(graph);
    auto* second = GameObject::Create("Second")->AddComponent<BehaviorGraphAgent>();
    second->SetGraph(graph);
    ASSERT_TRUE(harness.agent->SetVariableValue("Speed", 9.0f));
    float speed = 0.0f;
    ASSERT_TRUE(second->GetVariableValue("Speed", speed));
    EXPECT_EQ(speed, 3.5f);
    harness.runtime.RunFrames(1, 0.02);
    harness.agent->SetEnabled(false);
    harness.runtime.RunFrames(1, 0.02);
    int ticks = 0;
    ASSERT_TRUE(second->GetVariableValue("ticks", ticks));
    // The second agent ran in both frames, the first just in the one before it was disabled.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(harness.Int("ticks"), 1);
}

// A bot template whose agent gives the graph's variables values from the file: a literal, its own
// sensor component (by the object's id) and a list of objects.
class AgentFromTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // Sensor, Friends and Distance have no value here; Speed has 1.0, which is what remains
        // when a bot's file gives nothing usable.
        folder.Write("Behavior/Bot.asset.json", R"({
          "type": "Engine.BehaviorGraph",
          "fields": {
            "variables": [{"name": "Speed", "type": "float", "value": 1.0},
                          {"name": "Sensor", "type": "BehaviorTests.TestSensor"},
                          {"name": "Friends", "type": "List<GameObject>"},
                          {"name": "Distance", "type": "float"}],
            "root": {"type": "3f0c2b9a8d7e4f61a5b4c3d2e1f00987",
                     "fields": {"Sensor": {"variable": "Sensor"}, "Other": {"variable": "Self"},
                                "Distance": {"variable": "Distance"}}}}
        })");
        database = std::make_shared<AssetDatabase>(folder.Path());
        SceneManager::CreateScene("Main");
    }

    // The argument is spliced into the template as a raw JSON array. Ids for its references are 1
    // for the bot, 2 for its sensor and 3 for the child Friend.
    void WriteBot(const std::string& variables) {
        folder.Write("Templates/Bot.prefab.json", R"({
          "objects": [
            {"id": 1, "name": "Bot", "components": [
              {"type": "BehaviorTests.TestSensor", "id": 2, "fields": {"scale": 2}},
              {"type": "Engine.BehaviorGraphAgent", "fields": {"graph": "Behavior/Bot.asset.json",
                                                               "variables": )" +
                                                      variables + R"(}}]},
            {"id": 3, "name": "Friend", "parent": 1}]
        })");
    }

    EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<AssetDatabase> database;
};

TEST_F(AgentFromTemplate, FileValuesReachTheCloneBlackboard) {
    // Sensor names object 1, the bot itself, and the variable's type picks the TestSensor on it.
    // Friends keeps the order written, child first.
    WriteBot(R"([{"name": "Speed", "value": 4.5}, {"name": "Sensor", "object": 1},
                 {"name": "Friends", "objects": [3, 1]}])");
    GameObject* bot = Instantiate(database->Load<ObjectTemplate>("Templates/Bot.prefab.json"));
    ASSERT_NE(bot, nullptr);
    auto* agent = bot->GetComponent<BehaviorGraphAgent>();
    ASSERT_NE(agent, nullptr);

    float speed = 0.0f;
    EXPECT_TRUE(agent->GetVariableValue("Speed", speed));
    EXPECT_EQ(speed, 4.5f);
    Ref<TestSensor> sensor;
    EXPECT_TRUE(agent->GetVariableValue("Sensor", sensor));
    EXPECT_EQ(sensor.Get(), bot->GetComponent<TestSensor>());
    std::vector<Ref<GameObject>> friends;
    ASSERT_TRUE(agent->GetVariableValue("Friends", friends));
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].Get(), &bot->transform().GetChild(0)->gameObject());
    EXPECT_EQ(friends[1].Get(), bot);

    runtime.RunFrames(1, 0.02);
    EXPECT_EQ(agent->status(), Node::Status::Success);
}

TEST_F(AgentFromTemplate, CloneOfALiveBotGetsTheFileValuesPointingIntoTheClone) {
    WriteBot(R"([{"name": "Speed", "value": 4.5}, {"name": "Sensor", "object": 2}])");
    GameObject* bot = Instantiate(database->Load<ObjectTemplate>("Templates/Bot.prefab.json"));
    ASSERT_NE(bot, nullptr);
    // This changes the live bot's blackboard alone; the copy takes the values given in the file,
    // so 9 is dropped and 4.5 returns.
    bot->GetComponent<BehaviorGraphAgent>()->SetVariableValue("Speed", 9.0f);
    GameObject* copy = Instantiate(*bot);
    ASSERT_NE(copy, nullptr);
    auto* agent = copy->GetComponent<BehaviorGraphAgent>();
    float speed = 0.0f;
    EXPECT_TRUE(agent->GetVariableValue("Speed", speed));
    EXPECT_EQ(speed, 4.5f) << "runtime values are not part of the saved form";
    Ref<TestSensor> sensor;
    EXPECT_TRUE(agent->GetVariableValue("Sensor", sensor));
    EXPECT_EQ(sensor.Get(), copy->GetComponent<TestSensor>());
}

TEST_F(AgentFromTemplate, ValuesThatDoNotFitAreLoggedAndSkipped) {
    // Four different misfits: text for a float, an object without the wanted component, a name the
    // graph lacks, and a single object for a list. The bot is still created, and Speed keeps the
    // graph's 1.0.
    WriteBot(R"([{"name": "Speed", "value": "fast"}, {"name": "Sensor", "object": 3},
                 {"name": "Missing", "value": 1}, {"name": "Friends", "object": 1}])");
    auto log = LogCapture::Install();
    GameObject* bot = Instantiate(database->Load<ObjectTemplate>("Templates/Bot.prefab.json"));
    ASSERT_NE(bot, nullptr);
    auto* agent = bot->GetComponent<BehaviorGraphAgent>();
    float speed = 0.0f;
    EXPECT_TRUE(agent->GetVariableValue("Speed", speed));
    EXPECT_EQ(speed, 1.0f);
    EXPECT_TRUE(log->Contains(LogType::Error, "cannot set the variable 'Speed'"));
    EXPECT_TRUE(log->Contains(LogType::Error, "'Friend' has no BehaviorTests.TestSensor"));
    EXPECT_TRUE(
        log->Contains(LogType::Error, "'Missing' of the graph 'Bot': the graph has no such variable"));
    EXPECT_TRUE(log->Contains(LogType::Error, "a List<GameObject> variable takes \"objects\""));
    log->Uninstall();
}

} // namespace

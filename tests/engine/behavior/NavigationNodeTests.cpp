/*
 * Drives a bot with a behaviour graph in a walled arena and checks what the navigation nodes do to
 * its status, path, speed and position. The fixture writes arena, bot and graph as JSON to a
 * temporary folder, loads them through the asset database and instantiates the arena before the
 * bot. Tests then change blackboard variables or scene objects and step fixed frames, since the
 * graph reacts only as frames run. The graph follows "Target" while that is set and otherwise
 * walks to "Destination".
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// Seconds per simulated frame, also used to turn frame counts into time: at speed 5 one frame
// covers 5 * 0.02 = 0.1 units.
constexpr double Frame = 0.02;

// A 20 x 20 floor at y = 0 with a wall across the middle (x = 0, z from -10 to 6).
const char* const ArenaTemplate = R"({
  "objects": [{"name": "Arena", "components": [{"type": "Engine.NavMeshSurface", "fields": {
    "walkableBoxes": [{"center": [0, -0.5, 0], "size": [20, 1, 20]}],
    "obstacleBoxes": [{"center": [0, 1, -2], "size": [1, 2, 16]}]}}]}]
})";

// The second branch tests that "Target" is unset, so a failed walk to a target that still exists
// fails the root instead of sending the bot to the location. "Destination" has no value here; the
// bot template supplies it. "repeat" is off, so the root ends with a status the tests can read.
const char* const GoToGraph = R"({
  "type": "Engine.BehaviorGraph",
  "fields": {
    "repeat": false,
    "variables": [{"name": "Speed", "type": "float", "value": 5},
                  {"name": "Destination", "type": "Vector3"},
                  {"name": "Target", "type": "GameObject"}],
    "root": {"type": "Selector", "children": [
      {"type": "Sequence", "children": [
        {"type": "IsSet", "fields": {"Variable": {"variable": "Target"}}},
        {"type": "NavigateToTarget",
         "fields": {"Target": {"variable": "Target"}, "DistanceThreshold": 0.5}}]},
      {"type": "Sequence", "children": [
        {"type": "IsSet", "fields": {"Variable": {"variable": "Target"}, "Invert": true}},
        {"type": "NavigateToLocation", "fields": {"Location": {"variable": "Destination"}}}]}]}
  }
})";

// Start and destination lie on opposite sides of the wall, whose only gap is z from 6 to 10. The
// agent's own speed of 1 differs from the graph's 5, so a test can tell which of the two is in
// force.
const char* const BotTemplate = R"({
  "objects": [{"name": "Bot", "transform": {"position": [-5, 0, 0]}, "components": [
    {"type": "Engine.NavMeshAgent", "fields": {"speed": 1}},
    {"type": "Engine.BehaviorGraphAgent", "fields": {"graph": "Behavior/GoTo.asset.json",
                                                     "variables": [{"name": "Destination",
                                                                    "value": [5, 0, 0]}]}}]}]
})";

// Leaves y out, so the tolerances in the tests measure distance along the floor only.
float Horizontal(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavigateNodes : public ::testing::Test {
protected:
    // Types are registered and the files written before anything is loaded from them. The arena
    // comes first so that its walkable surface is in the scene by the time the bot's agent is
    // created.
    void SetUp() override {
        RegisterTestTypes();
        folder.Write("Templates/Arena.prefab.json", ArenaTemplate);
        folder.Write("Templates/Bot.prefab.json", BotTemplate);
        folder.Write("Behavior/GoTo.asset.json", GoToGraph);
        database = std::make_shared<AssetDatabase>(folder.Path());
        SceneManager::CreateScene("Arena");
        Instantiate(database->Load<ObjectTemplate>("Templates/Arena.prefab.json"));
        bot = Instantiate(database->Load<ObjectTemplate>("Templates/Bot.prefab.json"));
        agent = bot->GetComponent<BehaviorGraphAgent>();
        navigation = bot->GetComponent<NavMeshAgent>();
    }

    // Frames until the graph's root is no longer running; -1 when it still runs after maxFrames.
    int RunUntilDone(int maxFrames) {
        // Counts from 1, so 0 is never returned and ASSERT_GT(frames, 0) fails only on the -1 of a
        // timeout. At least one frame runs even when the graph has already finished.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runtime.RunFrames(1, Frame);
            if (agent->status() != Node::Status::Running)
                return frame;
        }
        return -1;
    }

    // Declared first, so it is built before the folder, the database and the scene objects, and is
    // destroyed after the folder and the database.
    EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<AssetDatabase> database;
    GameObject* bot = nullptr;
    BehaviorGraphAgent* agent = nullptr;
    NavMeshAgent* navigation = nullptr;
};

TEST_F(NavigateNodes, LocationIsReachedRoundTheWallAtTheBlackboardSpeed) {
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(agent->status(), Node::Status::Running);
    EXPECT_EQ(navigation->speed(), 5.0f);
    // Read after one frame, because the path exists only once the node has started.
    const float planned = navigation->remainingDistance();
    // The straight line is 10 long. Touching the wall's corners at (-0.5, 6) and (0.5, 6) takes
    // 7.5 + 1 + 7.5 = 16, so a longer path goes round the end with some clearance.
    EXPECT_GT(planned, 16.0f) << "the way leads round the wall";

    const int frames = RunUntilDone(1000);
    ASSERT_GT(frames, 0) << "never arrived";
    EXPECT_EQ(agent->status(), Node::Status::Success);
    EXPECT_LE(Horizontal(bot->transform().position(), Vector3(5, 0, 0)), 0.2f);
    // A path of 16.5 at speed 5 would take 3.3 s, which is 165 frames; the tolerance is four
    // frames, or 0.08 s.
    EXPECT_NEAR(frames * Frame, planned / 5.0f, 4 * Frame);
    EXPECT_FALSE(navigation->hasPath()) << "arrival drops the path";
}

TEST_F(NavigateNodes, SpeedChangesOnTheBlackboardReachTheNavigationAgent) {
    // The node is already running when "Speed" changes, so the new value must be picked up during
    // the walk and not just at its start.
    runtime.RunFrames(2, Frame);
    ASSERT_TRUE(agent->SetVariableValue("Speed", 2.0f));
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(navigation->speed(), 2.0f);
    EXPECT_NEAR(navigation->velocity().Magnitude(), 2.0f, 1e-3f);
}

TEST_F(NavigateNodes, LocationWithNoWayThereFails) {
    // Far outside the floor, which ends at 10 on both axes. It is set before the first frame, so
    // the node never starts towards the template's destination.
    ASSERT_TRUE(agent->SetVariableValue("Destination", Vector3(100, 0, 100)));
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(agent->status(), Node::Status::Failure);
    runtime.RunFrames(5, Frame);
    EXPECT_LE(Horizontal(bot->transform().position(), Vector3(-5, 0, 0)), 1e-3f);
}

TEST_F(NavigateNodes, TargetIsFollowedAsItMoves) {
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition(Vector3(-5, 0, 5));
    ASSERT_TRUE(agent->SetVariableValue("Target", Ref<GameObject>(target)));
    runtime.RunFrames(10, Frame);
    // After 0.2 s the bot has covered about 1 unit at most. The target now jumps to the other side
    // of the start, so a path planned once would end in the wrong place.
    target->transform().SetPosition(Vector3(-8, 0, -4));
    const int frames = RunUntilDone(1000);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(agent->status(), Node::Status::Success);
    // The limit equals the node's DistanceThreshold, not the tighter 0.2 used for locations.
    EXPECT_LE(Horizontal(bot->transform().position(), Vector3(-8, 0, -4)), 0.5f);
}

TEST_F(NavigateNodes, DestroyedTargetFailsTheNodeAndStopsTheBot) {
    // The template's "Destination" value has no variable in this graph: logged.
    auto log = LogCapture::Install();
    // With the navigation node as the root, no selector can hide its failure, and the literal
    // Speed leaves no variable to read it from.
    agent->SetGraph(BehaviorGraph::FromJson(Json::parse(R"({
      "repeat": false,
      "variables": [{"name": "Target", "type": "GameObject"}],
      "root": {"type": "NavigateToTarget", "fields": {"Target": {"variable": "Target"}, "Speed": 3}}
    })")));
    GameObject* target = GameObject::Create("Target");
    // 8 units away: at speed 3 the ten frames below cover about 0.6, so the node is still running
    // when the target goes.
    target->transform().SetPosition(Vector3(-5, 0, 8));
    log->Uninstall();
    ASSERT_TRUE(agent->SetVariableValue("Target", Ref<GameObject>(target)));
    runtime.RunFrames(10, Frame);
    ASSERT_EQ(agent->status(), Node::Status::Running);
    EXPECT_EQ(navigation->speed(), 3.0f) << "a literal speed";
    Object::Destroy(target);
    runtime.RunFrames(2, Frame);
    EXPECT_EQ(agent->status(), Node::Status::Failure);
    EXPECT_FALSE(navigation->hasPath());
    const Vector3 stopped = bot->transform().position();
    runtime.RunFrames(5, Frame);
    // Compared exactly: once the node has failed, five more frames must not move the bot at all.
    EXPECT_EQ(bot->transform().position(), stopped);
}

TEST_F(NavigateNodes, SelectorFallsBackToTheLocationWhenTheTargetIsGone) {
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition(Vector3(-5, 0, 8));
    ASSERT_TRUE(agent->SetVariableValue("Target", Ref<GameObject>(target)));
    runtime.RunFrames(5, Frame);
    // The running target branch fails, and the selector moves on to the second sequence. Its
    // inverted IsSet passes because a destroyed target counts as not set, even though the variable
    // was never cleared.
    Object::Destroy(target);
    const int frames = RunUntilDone(1000);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(agent->status(), Node::Status::Success);
    EXPECT_LE(Horizontal(bot->transform().position(), Vector3(5, 0, 0)), 0.2f);
}

TEST_F(NavigateNodes, DisabledNavigationAgentFailsTheNode) {
    runtime.RunFrames(5, Frame);
    // "Target" was never set, so the location branch is running. It is the selector's last child,
    // which makes its failure the root's status.
    navigation->SetEnabled(false);
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(agent->status(), Node::Status::Failure);
}

} // namespace

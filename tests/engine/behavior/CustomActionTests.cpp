/*
 * Checks a custom node type from two sides: at work in a graph, where it reads and writes
 * blackboard variables, and as a registry entry found by id or type name. MeasureGraph yields a
 * graph with a single measuring node, and the fixture supplies a sensor on the bot and a target at
 * a known place. A test calls Run first, since the graph declares the Target variable, then sets
 * that variable or leaves it none, and runs a frame.
 */
#include "engine/behavior/BehaviorNodeRegistry.h"
#include "engine/behavior/Node.h"
#include "engine/core/Exceptions.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// Goes by the id the probe already uses.
class ClashingAction : public Engine::Action {
public:
    static void Describe(NodeDescription<ClashingAction>& node) { node.Id("Probe"); }
};

} // namespace

// Placed at global scope like the entries in the support header, so the unnamed namespace is
// closed before it and opened again after it.
ENGINE_TYPE_NAME(ClashingAction, "ClashingAction")

namespace {

// The type text is pasted into the JSON unescaped, so it must not contain quotes. Sensor is bound
// to Self, a GameObject variable, so the node gets the component found on the agent's object.
// Distance starts at -1, a value no measurement here produces.
std::string MeasureGraph(const std::string& type) {
    return R"({
      "variables": [{"name": "Target", "type": "GameObject"},
                    {"name": "Distance", "type": "float", "value": -1},
                    {"name": "Seen", "type": "Vector3"}],
      "root": {"type": ")" +
           type + R"(", "fields": {"Sensor": {"variable": "Self"}, "Other": {"variable": "Target"},
                                   "Distance": {"variable": "Distance"}, "Position": {"variable": "Seen"}}}
    })";
}

class CustomAction : public ::testing::Test {
protected:
    void SetUp() override {
        // Differs from the default scale of 1, so the expected distance of 10 instead of 5 proves
        // that the node read this sensor.
        harness.bot->AddComponent<TestSensor>()->scale = 2.0f;
        harness.bot->transform().SetPosition(Vector3(1, 0, 1));
        target = GameObject::Create("Target");
        target->transform().SetPosition(Vector3(4, 0, 5));
    }

    AgentHarness harness;
    GameObject* target = nullptr;
};

TEST_F(CustomAction, RegisteredByIdReadsAndWritesItsBlackboardVariables) {
    harness.Run(MeasureGraph(MeasureDistanceAction::NodeId));
    ASSERT_TRUE(harness.agent->SetVariableValue("Target", Ref<GameObject>(target)));
    harness.runtime.RunFrames(1, 0.02);

    EXPECT_EQ(harness.agent->status(), Node::Status::Success);
    float distance = 0;
    Vector3 seen;
    ASSERT_TRUE(harness.agent->GetVariableValue("Distance", distance));
    ASSERT_TRUE(harness.agent->GetVariableValue("Seen", seen));
    EXPECT_FLOAT_EQ(distance, 10.0f); // |(3, 0, 4)| × scale 2
    EXPECT_EQ(seen, Vector3(4, 0, 5));
}

TEST_F(CustomAction, FailsWithoutChangingTheVariablesWhenItsObjectIsNone) {
    harness.Run(MeasureGraph(MeasureDistanceAction::NodeId));
    // Target was not set and is none, so the node fails before its first write.
    harness.runtime.RunFrames(1, 0.02);
    EXPECT_EQ(harness.agent->status(), Node::Status::Failure);
    // Starts at 0, so the -1 expected below also proves that the read worked, although its result
    // is not checked.
    float distance = 0;
    harness.agent->GetVariableValue("Distance", distance);
    EXPECT_EQ(distance, -1.0f);
}

TEST_F(CustomAction, FileMayNameTheTypeInPlaceOfTheId) {
    harness.Run(MeasureGraph("MeasureDistanceAction"));
    ASSERT_TRUE(harness.agent->SetVariableValue("Target", Ref<GameObject>(target)));
    harness.runtime.RunFrames(1, 0.02);
    EXPECT_EQ(harness.agent->status(), Node::Status::Success);
    // The graph gives the node no name of its own, so it shows the display name from Describe.
    EXPECT_EQ(harness.agent->root()->name(), "Measure distance");
}

TEST(BehaviorNodeRegistry, KnowsATypeByIdAndByTypeName) {
    RegisterTestTypes();
    const BehaviorNodeType* byId = BehaviorNodeRegistry::Find(MeasureDistanceAction::NodeId);
    ASSERT_NE(byId, nullptr);
    // The same pointer comes back, so id and type name lead to one entry. The display name is not
    // a key, as the lookup further down shows.
    EXPECT_EQ(byId, BehaviorNodeRegistry::Find("MeasureDistanceAction"));
    EXPECT_EQ(byId->Name(), "Measure distance");
    EXPECT_EQ(byId->Category(), "Action");
    EXPECT_EQ(byId->Story(), "[Sensor] measure [Distance] to [Other]");
    ASSERT_EQ(byId->Fields().size(), 4u);
    // Fields keep the order of the Describe calls: Sensor is 0 and Position is 3. The type text
    // names the value type, without the BlackboardField or Ref around it.
    EXPECT_EQ(byId->Fields()[0].typeText, "BehaviorTests.TestSensor");
    EXPECT_EQ(byId->Fields()[3].typeText, "Vector3");
    EXPECT_EQ(BehaviorNodeRegistry::Find("Measure distance"), nullptr);
    // Built-in nodes go by their short ids.
    ASSERT_NE(BehaviorNodeRegistry::Find("Sequence"), nullptr);
    EXPECT_EQ(BehaviorNodeRegistry::Find("Sequence")->TypeName(), "Engine.SequenceComposite");
}

TEST(BehaviorNodeRegistry, RefusesASecondTypeWithTheSameId) {
    RegisterTestTypes();
    EXPECT_THROW(BehaviorNodeRegistry::Register<ClashingAction>(), InvalidOperationException);
    // The refused type must not stay behind under its type name either.
    EXPECT_EQ(BehaviorNodeRegistry::Find("ClashingAction"), nullptr);
    // Registering the same type again is no clash; RegisterTestTypes depends on this when it is
    // called for several tests.
    EXPECT_NO_THROW(BehaviorNodeRegistry::Register<ProbeAction>());
}

} // namespace

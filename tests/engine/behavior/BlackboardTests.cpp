/*
 * Checks how a blackboard keeps typed variables by name: exact type matches for plain values,
 * conversion between a game object and its components, and references that read as none once their
 * object is destroyed. The fixture fills one blackboard and puts two different sensors on one
 * object; the tests then go through SetVariableValue and GetVariableValue, whose bool result tells
 * acceptance from refusal. The last test leaves the fixture aside and looks at a destroyed target
 * through a condition node in a running graph.
 */
#include "engine/behavior/Blackboard.h"
#include "engine/behavior/BlackboardVariable.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using namespace BehaviorTests;

namespace {

class Blackboards : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because the Sensor variable below asks the type registry for TestSensor.
        RegisterTestTypes();
        SceneManager::CreateScene("Blackboard");
        unit = GameObject::Create("Unit");
        sensor = unit->AddComponent<TestSensor>();
        other = unit->AddComponent<OtherSensor>();
        blackboard.Add<float>("Speed", 3.5f);
        blackboard.Add<int>("Count", 2);
        blackboard.Add<bool>("Angry");
        blackboard.Add<Vector3>("Position", Vector3(1, 2, 3));
        blackboard.Add<Ref<GameObject>>("Target");
        blackboard.Add<std::vector<Ref<GameObject>>>("Enemies");
        // The component type is given at run time by its type description, not as a template
        // argument. The variable itself holds a Ref<Component>, and the description narrows what
        // it accepts to TestSensor.
        blackboard.Add(BlackboardVariableBase::Create("Sensor", BlackboardVariableType::Component,
                                                      &TypeRegistry::Get<TestSensor>()));
    }

    // Declared ahead of the blackboard, so it is constructed first and destroyed last; the
    // references in the blackboard go away while the runtime still exists.
    EngineRuntime runtime;
    Blackboard blackboard;
    GameObject* unit = nullptr;
    TestSensor* sensor = nullptr;
    OtherSensor* other = nullptr;
};

TEST_F(Blackboards, ValuesReadBackAsTheirOwnType) {
    // The values written differ from those given in SetUp, so reading them back proves that the
    // writes took effect.
    EXPECT_TRUE(blackboard.SetVariableValue("Speed", 5.0f));
    EXPECT_TRUE(blackboard.SetVariableValue("Count", 7));
    EXPECT_TRUE(blackboard.SetVariableValue("Angry", true));
    EXPECT_TRUE(blackboard.SetVariableValue("Position", Vector3(4, 5, 6)));
    float speed = 0;
    int count = 0;
    bool angry = false;
    Vector3 position;
    EXPECT_TRUE(blackboard.GetVariableValue("Speed", speed));
    EXPECT_TRUE(blackboard.GetVariableValue("Count", count));
    EXPECT_TRUE(blackboard.GetVariableValue("Angry", angry));
    EXPECT_TRUE(blackboard.GetVariableValue("Position", position));
    EXPECT_EQ(speed, 5.0f);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(angry);
    EXPECT_EQ(position, Vector3(4, 5, 6));
}

TEST_F(Blackboards, MissingNamesAndOtherTypesAreRefusedAndChangeNothing) {
    // Count holds 2 and Speed 3.5, so a -1 that survives the refused read shows that the output
    // argument was not touched.
    float speed = -1;
    EXPECT_FALSE(blackboard.SetVariableValue("Speed", 5));    // an int is not a float
    EXPECT_FALSE(blackboard.SetVariableValue("speed", 5.0f)); // names are case-sensitive
    EXPECT_FALSE(blackboard.GetVariableValue("Count", speed));
    EXPECT_EQ(speed, -1.0f);
    // Still the 3.5 from SetUp, so neither of the refused writes above changed the variable.
    EXPECT_TRUE(blackboard.GetVariableValue("Speed", speed));
    EXPECT_EQ(speed, 3.5f);
    std::shared_ptr<BlackboardVariable<int>> wrong;
    EXPECT_FALSE(blackboard.GetVariable("Speed", wrong));
    // A name can be added once; a second Add throws even when the type is the same.
    EXPECT_THROW(blackboard.Add<float>("Speed"), ArgumentException);
}

TEST_F(Blackboards, ComponentVariableHoldsOnlyItsTypeAndConvertsFromItsObject) {
    // Both sensors sit on the same object, yet OtherSensor is refused and not exchanged for its
    // sibling. The game object on the next line is accepted because its TestSensor is looked up.
    EXPECT_FALSE(blackboard.SetVariableValue("Sensor", Ref<OtherSensor>(other)));
    EXPECT_TRUE(blackboard.SetVariableValue("Sensor", Ref<GameObject>(unit)));
    Ref<TestSensor> read;
    ASSERT_TRUE(blackboard.GetVariableValue("Sensor", read));
    EXPECT_EQ(read.Get(), sensor);
    Ref<GameObject> owner;
    ASSERT_TRUE(blackboard.GetVariableValue("Sensor", owner));
    EXPECT_EQ(owner.Get(), unit);
    Ref<OtherSensor> unrelated;
    EXPECT_FALSE(blackboard.GetVariableValue("Sensor", unrelated));

    // Through this handle any component compiles, so the type is checked when SetValue runs. It
    // throws where SetVariableValue returns false, and the earlier value stays.
    std::shared_ptr<BlackboardVariable<Ref<Component>>> raw;
    ASSERT_TRUE(blackboard.GetVariable("Sensor", raw));
    EXPECT_THROW(raw->SetValue(Ref<Component>(other)), InvalidCastException);
    EXPECT_EQ(raw->Value().Get(), sensor);
}

TEST_F(Blackboards, GameObjectVariableGivesItsComponentsToComponentReaders) {
    // Writing a component into a GameObject variable stores the object it sits on. That is why the
    // later read can ask for OtherSensor, a type that was not written.
    ASSERT_TRUE(blackboard.SetVariableValue("Target", Ref<TestSensor>(sensor)));
    Ref<GameObject> target;
    ASSERT_TRUE(blackboard.GetVariableValue("Target", target));
    EXPECT_EQ(target.Get(), unit);
    Ref<OtherSensor> found;
    ASSERT_TRUE(blackboard.GetVariableValue("Target", found));
    EXPECT_EQ(found.Get(), other);
}

TEST_F(Blackboards, DestroyedObjectReadsAsNoneFromTheNextFrame) {
    GameObject* enemy = GameObject::Create("Enemy");
    ASSERT_TRUE(blackboard.SetVariableValue("Target", Ref<GameObject>(enemy)));
    ASSERT_TRUE(blackboard.SetVariableValue("Sensor", Ref<TestSensor>(sensor)));
    ASSERT_TRUE(blackboard.SetVariableValue("Enemies", std::vector<Ref<GameObject>>{enemy, unit}));

    Object::Destroy(enemy);
    // The sensor goes but its object stays, which covers a dead component on a living object.
    Object::Destroy(sensor);
    Ref<GameObject> target;
    blackboard.GetVariableValue("Target", target);
    EXPECT_TRUE(target) << "still there until the end of the frame";

    runtime.RunFrames(1, 0.02);
    // The read still succeeds, because none is a valid value for a reference variable. Callers
    // have to test the reference as well as the returned bool.
    ASSERT_TRUE(blackboard.GetVariableValue("Target", target));
    EXPECT_FALSE(target);
    Ref<TestSensor> gone;
    ASSERT_TRUE(blackboard.GetVariableValue("Sensor", gone));
    EXPECT_FALSE(gone);
    // The unit is alive, but the way to it leads through the destroyed sensor, so the result is
    // none.
    Ref<GameObject> gonesObject;
    ASSERT_TRUE(blackboard.GetVariableValue("Sensor", gonesObject));
    EXPECT_FALSE(gonesObject);
    std::vector<Ref<GameObject>> enemies;
    ASSERT_TRUE(blackboard.GetVariableValue("Enemies", enemies));
    // A destroyed entry stays in the list as none, and the other entries keep their index. Code
    // that walks such a list must test its elements.
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_FALSE(enemies[0]);
    EXPECT_EQ(enemies[1].Get(), unit);
}

// The IsSet condition in a running graph sees a destroyed target as none.
TEST(IsSetCondition, DestroyedTargetFailsTheCondition) {
    AgentHarness harness;
    harness.Run(R"({"variables": [{"name": "Target", "type": "GameObject"}],
                    "root": {"type": "IsSet", "fields": {"Variable": {"variable": "Target"}}}})");
    GameObject* enemy = GameObject::Create("Enemy");
    ASSERT_TRUE(harness.agent->SetVariableValue("Target", Ref<GameObject>(enemy)));
    harness.runtime.RunFrames(1, 0.02);
    EXPECT_EQ(harness.agent->status(), Node::Status::Success);
    Object::Destroy(enemy);
    // The object is still there during the first frame and goes at its end, so the condition needs
    // a second frame to see none. This also relies on the graph repeating when the JSON does not
    // mention it.
    harness.runtime.RunFrames(2, 0.02);
    EXPECT_EQ(harness.agent->status(), Node::Status::Failure);
}

} // namespace

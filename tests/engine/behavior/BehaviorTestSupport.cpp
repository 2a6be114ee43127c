/*
 * Defines the node and component types that the behaviour tests put into graphs, and the harness
 * that runs one graph on one scene object. The Describe methods tie the names used in graph JSON
 * to members, and the probe and measuring nodes report through blackboard variables, so a test
 * learns what a node did by reading variables. RegisterTestTypes has to run before a graph that
 * names these types is built; the harness constructor sees to that, while fixtures without a
 * harness call it themselves.
 */
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorNodeRegistry.h"
#include "engine/behavior/RegisterBehaviorTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/RegisterNavigationTypes.h"

#include <stdexcept>

namespace BehaviorTests {

using namespace Engine;

void ProbeAction::Describe(NodeDescription<ProbeAction>& node) {
    node.Name("Probe")
        .Id("Probe")
        .Category("Test")
        .Field("Result", &ProbeAction::Result)
        .Field("RunningTicks", &ProbeAction::RunningTicks)
        .Field("Starts", &ProbeAction::Starts)
        .Field("Updates", &ProbeAction::Updates)
        .Field("Ends", &ProbeAction::Ends);
}

Node::Status ProbeAction::OnStart() {
    Starts.SetValue(Starts.Value() + 1);
    // A node that is started again must count from zero; with the old count it would skip its
    // running ticks and end too early.
    running_ = 0;
    return Status::Running;
}

Node::Status ProbeAction::OnUpdate() {
    Updates.SetValue(Updates.Value() + 1);
    // With RunningTicks 2 the updates return Running, Running and then the result, three updates
    // in all. With 0 the first update already ends the node.
    if (running_ < RunningTicks) {
        ++running_;
        return Status::Running;
    }
    return Result == Outcome::Success ? Status::Success : Status::Failure;
}

void ProbeAction::OnEnd() {
    Ends.SetValue(Ends.Value() + 1);
}

void TestSensor::Describe(TypeDescription<TestSensor>& type) {
    type.Field("scale", &TestSensor::scale);
}

void OtherSensor::Describe(TypeDescription<OtherSensor>&) {}

void MeasureDistanceAction::Describe(NodeDescription<MeasureDistanceAction>& node) {
    node.Name("Measure distance")
        .Id(NodeId)
        .Category("Action")
        .Story("[Sensor] measure [Distance] to [Other]")
        .Field("Sensor", &MeasureDistanceAction::Sensor)
        .Field("Other", &MeasureDistanceAction::Other)
        .Field("Distance", &MeasureDistanceAction::Distance)
        .Field("Position", &MeasureDistanceAction::Position);
}

Node::Status MeasureDistanceAction::OnUpdate() {
    Ref<TestSensor> sensor = Sensor.Value();
    Ref<GameObject> other = Other.Value();
    // Tested before the first write, so a failing run leaves Position and Distance as they were.
    if (!sensor || !other)
        return Status::Failure;
    const Vector3 there = other->transform().position();
    Position.SetValue(there);
    Distance.SetValue(Vector3::Distance(sensor->transform().position(), there) * sensor->scale);
    return Status::Success;
}

void ThrowingAction::Describe(NodeDescription<ThrowingAction>& node) {
    node.Name("Throw").Id("Throw");
}

Node::Status ThrowingAction::OnUpdate() {
    throw InvalidOperationException("the probe broke");
}

void RegisterTestTypes() {
    // Many tests in one process come through here, so registering a type that is already known has
    // to be accepted.
    RegisterBehaviorTypes();
    RegisterNavigationTypes();
    TypeRegistry::Register<TestSensor, OtherSensor>();
    BehaviorNodeRegistry::Register<ProbeAction, MeasureDistanceAction, ThrowingAction>();
}

AgentHarness::AgentHarness() {
    RegisterTestTypes();
    // The runtime member is fully constructed before this body starts, so the scene and the object
    // are created inside a live runtime.
    SceneManager::CreateScene("Behavior");
    bot = GameObject::Create("Bot");
    agent = bot->AddComponent<BehaviorGraphAgent>();
}

void AgentHarness::Run(const std::string& fieldsJson) {
    agent->SetGraph(BehaviorGraph::FromJson(Json::parse(fieldsJson), "Behavior/Test.asset.json"));
}

int AgentHarness::Int(const std::string& name) {
    int value = -1;
    // Probe counters start at 0 and go up, so -1 cannot be a real count: a misspelt name fails a
    // comparison with 0 instead of passing it.
    return agent->GetVariableValue(name, value) ? value : -1;
}

} // namespace BehaviorTests

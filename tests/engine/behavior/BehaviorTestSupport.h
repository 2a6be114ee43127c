#pragma once

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

// Shared by the behaviour tests: test node types, a test sensor component, a temporary folder, a log
// capture and a scene object with an agent running a graph given as JSON text.

#include "engine/assets/EnumNames.h"
#include "engine/assets/Fwd.h"
#include "engine/behavior/Action.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/LogType.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BehaviorTests {

enum class Outcome { Success, Failure };

// Counts its starts, updates and ends into int variables it is bound to, stays running for
// `RunningTicks` updates, then ends with `Result`.
class ProbeAction : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<ProbeAction>& node);

    Outcome Result = Outcome::Success;
    int RunningTicks = 0;
    Engine::BlackboardField<int> Starts;
    Engine::BlackboardField<int> Updates;
    Engine::BlackboardField<int> Ends;

protected:
    Status OnStart() override;
    Status OnUpdate() override;
    void OnEnd() override;

private:
    int running_ = 0;
};

// A sensor on the agent's object that custom nodes call.
class TestSensor : public Engine::MonoBehaviour {
public:
    float scale = 1.0f;
    static void Describe(Engine::TypeDescription<TestSensor>& type);
};

// Another component type, for type mismatches.
class OtherSensor : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<OtherSensor>& type);
};

// A custom node registered by a GUID-like id: Distance = |Other - Sensor's object| × Sensor's scale,
// Position = Other's position; failure when Sensor or Other is none.
class MeasureDistanceAction : public Engine::Action {
public:
    static constexpr const char* NodeId = "3f0c2b9a8d7e4f61a5b4c3d2e1f00987";
    static void Describe(Engine::NodeDescription<MeasureDistanceAction>& node);

    Engine::BlackboardField<Engine::Ref<TestSensor>> Sensor;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Other;
    Engine::BlackboardField<float> Distance;
    Engine::BlackboardField<Engine::Vector3> Position;

protected:
    Status OnUpdate() override;
};

// Throws from its update.
class ThrowingAction : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<ThrowingAction>& node);

protected:
    Status OnUpdate() override;
};

// Registers the engine's behaviour and navigation types and the test types.
void RegisterTestTypes();

using TestSupport::LogCapture;
using TestSupport::TempFolder;

// A runtime, a scene and an object "Bot" with a BehaviorGraphAgent.
class AgentHarness {
public:
    AgentHarness();

    // Sets the agent's graph from the "fields" object of a graph file, given as JSON text.
    void Run(const std::string& fieldsJson);
    // The int variable's value; -1 when it cannot be read.
    int Int(const std::string& name);

    Engine::EngineRuntime runtime;
    Engine::GameObject* bot = nullptr;
    Engine::BehaviorGraphAgent* agent = nullptr;
};

} // namespace BehaviorTests

ENGINE_TYPE_NAME(BehaviorTests::Outcome, "BehaviorTests.Outcome")
ENGINE_ENUM_NAMES(BehaviorTests::Outcome, {BehaviorTests::Outcome::Success, "Success"},
                  {BehaviorTests::Outcome::Failure, "Failure"})
ENGINE_TYPE_NAME(BehaviorTests::ProbeAction, "BehaviorTests.ProbeAction")
ENGINE_TYPE_NAME(BehaviorTests::TestSensor, "BehaviorTests.TestSensor")
ENGINE_TYPE_NAME(BehaviorTests::OtherSensor, "BehaviorTests.OtherSensor")
ENGINE_TYPE_NAME(BehaviorTests::MeasureDistanceAction, "MeasureDistanceAction")
ENGINE_TYPE_NAME(BehaviorTests::ThrowingAction, "BehaviorTests.ThrowingAction")

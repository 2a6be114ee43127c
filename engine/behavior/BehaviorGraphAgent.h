#pragma once

// Engine::BehaviorGraphAgent: the component that runs a behaviour graph for its object. It builds its own
// blackboard and node tree from the graph on first use (Awake, or an earlier variable access), then ticks
// the tree once per frame in its Update while it is enabled and its object active; a disabled agent does
// not tick and resumes where it stood when enabled again. When the root ends, the next tick starts it
// again (unless the graph's `repeat` is off: the agent then stays ended until Restart()).
//
//   auto* agent = bot->AddComponent<Engine::BehaviorGraphAgent>();
//   agent->SetGraph(assets->Load<Engine::BehaviorGraph>("Behavior/Bot.asset.json"));
//   agent->SetVariableValue("Speed", 4.5f);
//
// A node that throws is logged (Debug::LogException) and the running nodes are aborted; the next tick
// starts from the root. Serialised fields: `graph` (asset path or GUID), `variables` (values for the
// graph's variables, BlackboardVariableOverride.h). Type name "Engine.BehaviorGraphAgent".

#include "engine/assets/Fwd.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/Blackboard.h"
#include "engine/behavior/BlackboardVariableOverride.h"
#include "engine/behavior/Node.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class BehaviorGraphAgent : public MonoBehaviour {
public:
    BehaviorGraphAgent();
    ~BehaviorGraphAgent() override;

    static void Describe(TypeDescription<BehaviorGraphAgent>& type);

    const std::shared_ptr<BehaviorGraph>& graph() const { return graph_; }
    // Aborts the running tree and builds a new blackboard and tree from `graph` (null: nothing runs).
    // Throws InvalidOperationException while the agent is ticking.
    void SetGraph(std::shared_ptr<BehaviorGraph> graph);

    // The agent's blackboard (built from the graph first if need be).
    Blackboard& blackboard();

    // See Blackboard: false when the graph has no such variable or it does not fit T.
    template <BlackboardValue T>
    bool SetVariableValue(const std::string& name, const T& value) {
        return blackboard().SetVariableValue(name, value);
    }
    template <BlackboardValue T>
    bool GetVariableValue(const std::string& name, T& value) {
        return blackboard().GetVariableValue(name, value);
    }
    template <class T>
    bool GetVariable(const std::string& name, std::shared_ptr<BlackboardVariable<T>>& variable) {
        return blackboard().GetVariable(name, variable);
    }

    // Runs the tree once now, whatever the enabled flag (Update calls it once a frame).
    void Tick();
    // Aborts the running nodes; the next tick starts from the root (also after the graph ended).
    void Restart();
    // Aborts the running nodes and stops ticking until Restart (or SetGraph).
    void End();

    // The root of this agent's tree (null without a graph or root).
    Node* root();
    // The result of the root's last tick; none before the first tick and after Restart.
    std::optional<Node::Status> status() const { return status_; }
    // Ended by End(), or by the root ending in a graph that does not repeat.
    bool isEnded() const { return ended_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureBuilt();
    void Build();
    void ApplyOverrides();
    void AbortTree() noexcept;

    std::shared_ptr<BehaviorGraph> graph_;
    std::vector<BlackboardVariableOverride> variables_;

    Blackboard blackboard_;
    std::unique_ptr<Node> root_;
    std::optional<Node::Status> status_;
    bool built_ = false;
    bool ended_ = false;
    bool ticking_ = false;
    bool restartAfterTick_ = false;
    bool endAfterTick_ = false;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::BehaviorGraphAgent, "Engine.BehaviorGraphAgent")

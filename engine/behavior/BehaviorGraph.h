#pragma once

// Engine::BehaviorGraph: a behaviour graph asset: the blackboard variables it declares and its tree of
// nodes. Agents (BehaviorGraphAgent) each build their own blackboard and node tree from it.
//
//   {"type": "Engine.BehaviorGraph",
//    "fields": {"repeat": true,
//               "variables": [{"name": "Speed", "type": "float", "value": 3.5},
//                             {"name": "Position", "type": "Vector3"}],
//               "root": {"type": "Sequence", "children": [
//                   {"type": "Wait", "fields": {"Duration": 0.5}},
//                   {"type": "NavigateToLocation", "fields": {"Location": {"variable": "Position"}}}]}}}
//
// Every blackboard also has the GameObject variable "Self": the agent's own object. Loading checks the
// whole graph (node types, children, fields, bindings) and throws JsonException naming the file and the
// JSON path of the fault; node types must be registered first (BehaviorNodeRegistry). Full description
// of the file form: engine/behavior/README.md.

#include "engine/assets/Fwd.h"
#include "engine/assets/Json.h"
#include "engine/behavior/BehaviorNodeData.h"
#include "engine/behavior/Blackboard.h"
#include "engine/behavior/BlackboardVariableDeclaration.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class BehaviorGraphAgent;
class Node;

class BehaviorGraph : public ScriptableObject {
public:
    // The built-in variable that holds the agent's own object.
    static constexpr const char* SelfVariable = "Self";

    BehaviorGraph() = default;

    static void Describe(TypeDescription<BehaviorGraph>& type);

    // Reads a graph from the "fields" object of a graph file, checked like a loaded file; `file` names it
    // in errors. Throws JsonException.
    static std::shared_ptr<BehaviorGraph> FromJson(const Json& fields, const std::string& file = "<graph>");

    // When the root ends, the next tick starts it again; otherwise the agent stops.
    bool repeat() const { return repeat_; }
    const std::vector<BlackboardVariableDeclaration>& variables() const { return variables_; }
    const std::optional<BehaviorNodeData>& root() const { return root_; }

    // A fresh blackboard: "Self" (null until the agent sets it), then the declared variables with their
    // defaults.
    Blackboard CreateBlackboard() const;
    // A fresh node tree bound to `blackboard`; null for a graph without a root. Throws JsonException for a
    // fault in the graph (a graph that loaded has none; a blackboard missing declared variables does).
    std::unique_ptr<Node> Instantiate(Blackboard& blackboard, BehaviorGraphAgent* agent) const;

    // Checks the declarations (unique names, "Self" a GameObject) and that the tree builds against them.
    void OnValidate() override;

private:
    bool repeat_ = true;
    std::vector<BlackboardVariableDeclaration> variables_;
    std::optional<BehaviorNodeData> root_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::BehaviorGraph, "Engine.BehaviorGraph")

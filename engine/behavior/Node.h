#pragma once

// Engine::Node: one node of a running behaviour graph. Each agent builds its own tree of nodes from the
// graph asset, so a node may keep per-run state in members.
//
// Tick() runs the node once:
//   - a node that is not running starts: OnStart(); if that returns Running, OnUpdate() runs in the same
//     tick (so a node that does its work in OnUpdate finishes in the tick it starts);
//   - a running node: OnUpdate();
//   - when the result is Success or Failure the node ends: OnEnd(), and the next Tick starts it again.
// Abort() ends a running node without a result (OnEnd, children first, as composites end their running
// child); it does nothing to a node that is not running.
//
// Nodes are made by the behaviour node registry (BehaviorNodeRegistry) from their description; a custom
// node derives from Action (leaves) and overrides OnStart/OnUpdate/OnEnd as it needs.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class BehaviorGraphAgent;
class BehaviorNodeType;
class Blackboard;
class GameObject;

class Node {
public:
    enum class Status { Running, Success, Failure };

    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Status Tick();
    void Abort();
    bool IsRunning() const { return running_; }

    // The name given in the graph file, else the node type's name.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Null for nodes made in code without the registry.
    const BehaviorNodeType* nodeType() const { return nodeType_; }

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    void AddChild(std::unique_ptr<Node> child);

    // The agent running this tree (null while a graph is only being checked), its object, and the
    // agent's blackboard.
    BehaviorGraphAgent* agent() const { return agent_; }
    GameObject* gameObject() const;
    Blackboard* blackboard() const { return blackboard_; }

    // Called once the node's fields are bound: throw ArgumentException for settings that cannot work
    // (a negative duration, ...). The graph loader reports it with the node's file and JSON path.
    virtual void Validate() const {}

    // Graph builder side.
    void Attach(BehaviorGraphAgent* agent, Blackboard* blackboard, const BehaviorNodeType* type);

protected:
    Node() = default;

    virtual Status OnStart() { return Status::Running; }
    virtual Status OnUpdate() { return Status::Success; }
    virtual void OnEnd() {}

private:
    std::string name_;
    const BehaviorNodeType* nodeType_ = nullptr;
    BehaviorGraphAgent* agent_ = nullptr;
    Blackboard* blackboard_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool running_ = false;
};

// "Running", "Success", "Failure".
const char* ToString(Node::Status status);
std::ostream& operator<<(std::ostream& out, Node::Status status);

} // namespace Engine

/*
 * Drives a node's life cycle: Tick() and Abort() call the virtual hooks and pair each start with
 * one OnEnd(). The running_ flag decides whether a tick starts the node or continues it.
 */
#include "engine/behavior/Node.h"

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

#include <ostream>

namespace Engine {

Node::~Node() = default;

Node::Status Node::Tick() {
    if (!running_) {
        running_ = true;
        const Status started = OnStart();
        if (started != Status::Running) {
            // Cleared before OnEnd(), so an Abort() made from inside that hook returns at once
            // instead of ending the node twice. OnUpdate() is skipped when the start already gave
            // a result.
            running_ = false;
            OnEnd();
            return started;
        }
    }
    const Status status = OnUpdate();
    if (status != Status::Running) {
        running_ = false;
        OnEnd();
    }
    return status;
}

void Node::Abort() {
    // Lets a composite abort all its children without checking which one runs.
    if (!running_)
        return;
    running_ = false;
    OnEnd();
}

void Node::AddChild(std::unique_ptr<Node> child) {
    if (!child)
        throw ArgumentNullException("child");
    children_.push_back(std::move(child));
}

GameObject* Node::gameObject() const {
    // Null until Attach() has supplied an agent.
    return agent_ != nullptr ? &agent_->gameObject() : nullptr;
}

void Node::Attach(BehaviorGraphAgent* agent, Blackboard* blackboard, const BehaviorNodeType* type) {
    agent_ = agent;
    blackboard_ = blackboard;
    nodeType_ = type;
}

const char* ToString(Node::Status status) {
    switch (status) {
    case Node::Status::Running:
        return "Running";
    case Node::Status::Success:
        return "Success";
    case Node::Status::Failure:
        return "Failure";
    }
    return "Unknown";
}

std::ostream& operator<<(std::ostream& out, Node::Status status) {
    return out << ToString(status);
}

} // namespace Engine

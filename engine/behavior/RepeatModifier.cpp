/*
 * Runs one child over and over and counts the times it ends; OnStart zeroes that count, so a
 * restarted node does its full number of rounds again.
 */
#include "engine/behavior/RepeatModifier.h"

#include "engine/core/Exceptions.h"

namespace Engine {

void RepeatModifier::Describe(NodeDescription<RepeatModifier>& node) {
    node.Name("Repeat")
        .Id("Repeat")
        .Category("Flow")
        .Children(NodeChildren::One)
        .Field("Count", &RepeatModifier::Count);
}

void RepeatModifier::Validate() const {
    if (Count < 0)
        throw ArgumentException("Repeat needs a Count of 0 (forever) or more, got " + std::to_string(Count) +
                                ".");
}

Node::Status RepeatModifier::OnStart() {
    completed_ = 0;
    return children().empty() ? Status::Failure : Status::Running;
}

Node::Status RepeatModifier::OnUpdate() {
    if (children()[0]->Tick() == Status::Running)
        return Status::Running;
    ++completed_;
    // With Count 3, the third ending makes completed_ 3 and returns Success; with Count 0 the
    // first test is false, so the loop has no end of its own.
    return Count > 0 && completed_ >= Count ? Status::Success : Status::Running;
}

void RepeatModifier::OnEnd() {
    for (const auto& child : children())
        child->Abort();
}

} // namespace Engine

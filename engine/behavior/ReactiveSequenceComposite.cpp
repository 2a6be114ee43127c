/*
 * Runs children in order while rechecking those already passed. OnUpdate() first lets RecheckDue()
 * advance the timer and, when it is due, has Recheck() tick the children before current_; only
 * then does it continue from current_.
 */
#include "engine/behavior/ReactiveSequenceComposite.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

namespace {
// Frame deltas are floats: an interval of 0.2 s over frames of 0.05 s adds up to a hair under 0.2.
constexpr double Tolerance = 1e-5;
} // namespace

void ReactiveSequenceComposite::Describe(NodeDescription<ReactiveSequenceComposite>& node) {
    node.Name("Reactive Sequence")
        .Id("ReactiveSequence")
        .Category("Flow")
        .Children(NodeChildren::Many)
        .Field("Interval", &ReactiveSequenceComposite::Interval);
}

void ReactiveSequenceComposite::Validate() const {
    if (Interval.IsBound())
        return;
    // A bound interval is not checked here, so RecheckDue() has to cope with unusable values.
    const float interval = Interval.Value();
    if (!std::isfinite(interval) || interval < 0.0f)
        throw ArgumentException(name() + " needs a finite Interval of 0 or more seconds.");
}

Node::Status ReactiveSequenceComposite::OnStart() {
    current_ = 0;
    sinceCheck_ = 0.0;
    runningSinceLastTick_ = false;
    return children().empty() ? Status::Success : Status::Running;
}

Node::Status ReactiveSequenceComposite::OnUpdate() {
    // The order matters: RecheckDue() advances the timer as a side effect, and Recheck() ticks
    // children, so each runs only when the tests before it pass.
    if (runningSinceLastTick_ && current_ > 0 && RecheckDue() && !Recheck()) {
        children()[current_]->Abort();
        return Status::Failure;
    }
    while (current_ < children().size()) {
        const Status status = children()[current_]->Tick();
        runningSinceLastTick_ = status == Status::Running;
        if (status != Status::Success)
            return status;
        ++current_;
    }
    return Status::Success;
}

void ReactiveSequenceComposite::OnEnd() {
    for (const auto& child : children())
        child->Abort();
}

bool ReactiveSequenceComposite::RecheckDue() {
    sinceCheck_ += Time::deltaTime();
    const float interval = Interval.Value();
    // With an interval of 0.2, a sum of 0.199995 is already due. A negative or non-finite interval
    // from a variable makes every tick due.
    if (std::isfinite(interval) && sinceCheck_ + Tolerance < interval)
        return false;
    sinceCheck_ = 0.0;
    return true;
}

bool ReactiveSequenceComposite::Recheck() {
    for (std::size_t i = 0; i < current_; ++i) {
        const Status status = children()[i]->Tick();
        if (status == Status::Success)
            continue;
        // Only the child at current_ may stay running between ticks, so an unfinished earlier one
        // is aborted.
        if (status == Status::Running)
            children()[i]->Abort();
        return false;
    }
    return true;
}

} // namespace Engine

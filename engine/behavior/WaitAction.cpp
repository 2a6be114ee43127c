/*
 * Adds up frame deltas and compares the sum with a duration read once at start, so a bound value
 * that changes later does not alter a wait in progress.
 */
#include "engine/behavior/WaitAction.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

namespace {
// Frame deltas are floats: a wait of 1 s over ten 0.1 s frames adds up to a hair under 1.
constexpr double Tolerance = 1e-5;
} // namespace

void WaitAction::Describe(NodeDescription<WaitAction>& node) {
    node.Name("Wait")
        .Id("Wait")
        .Category("Action")
        .Story("Wait for [Duration] seconds")
        .Field("Duration", &WaitAction::Duration);
}

void WaitAction::Validate() const {
    if (Duration.IsBound())
        return;
    const float duration = Duration.Value();
    if (!std::isfinite(duration) || duration < 0.0f)
        throw ArgumentException("Wait needs a finite Duration of 0 or more seconds.");
}

Node::Status WaitAction::OnStart() {
    duration_ = Duration.Value();
    // The negated test also catches NaN, which would otherwise fail the comparison in OnUpdate on
    // every tick and never finish.
    if (!(duration_ > 0.0f))
        return Status::Success;
    elapsed_ = 0.0;
    startTick_ = true;
    return Status::Running;
}

Node::Status WaitAction::OnUpdate() {
    // The first tick's delta covers time from before the wait began, so it is not counted.
    if (startTick_)
        startTick_ = false;
    else
        elapsed_ += Time::deltaTime();
    return elapsed_ + Tolerance >= duration_ ? Status::Success : Status::Running;
}

} // namespace Engine

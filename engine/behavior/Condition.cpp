/*
 * Turns a condition's boolean test into a result, never Running.
 */
#include "engine/behavior/Condition.h"

namespace Engine {

Condition::~Condition() = default;

Node::Status Condition::OnUpdate() {
    // With Invert set, a false test gives Success and a true one Failure.
    return IsTrue() != Invert ? Status::Success : Status::Failure;
}

} // namespace Engine

/*
 * Navigates to another object by handing its current position to the base class on each tick.
 */
#include "engine/behavior/NavigateToTargetAction.h"

namespace Engine {

void NavigateToTargetAction::Describe(NodeDescription<NavigateToTargetAction>& node) {
    node.Name("Navigate To Target")
        .Id("NavigateToTarget")
        .Category("Action/Navigation")
        .Story("Navigate to [Target]")
        .Field("Target", &NavigateToTargetAction::Target)
        .Field("Speed", &NavigateToTargetAction::Speed)
        .DefaultVariable("Speed")
        .Field("DistanceThreshold", &NavigateToTargetAction::DistanceThreshold);
}

bool NavigateToTargetAction::TargetPosition(Vector3& position) const {
    GameObject* target = Target.Value().Get();
    // Returning false makes the base OnUpdate() fail, and the OnEnd() that follows drops the path
    // toward the last known position.
    if (target == nullptr)
        return false;
    position = target->transform().position();
    return true;
}

} // namespace Engine

/*
 * Navigates to a position read from a field; the base class does the walking and asks for the
 * position on each tick, so a changed variable redirects the walk.
 */
#include "engine/behavior/NavigateToLocationAction.h"

namespace Engine {

void NavigateToLocationAction::Describe(NodeDescription<NavigateToLocationAction>& node) {
    // DefaultVariable() acts on the field described last, so it must directly follow "Speed".
    node.Name("Navigate To Location")
        .Id("NavigateToLocation")
        .Category("Action/Navigation")
        .Story("Navigate to [Location]")
        .Field("Location", &NavigateToLocationAction::Location)
        .Field("Speed", &NavigateToLocationAction::Speed)
        .DefaultVariable("Speed")
        .Field("DistanceThreshold", &NavigateToLocationAction::DistanceThreshold);
}

bool NavigateToLocationAction::TargetPosition(Vector3& position) const {
    position = Location.Value();
    return true;
}

} // namespace Engine

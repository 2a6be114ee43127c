#pragma once

#include "engine/behavior/NavigateAction.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "NavigateToLocation": walks the agent's object to "Location" (Vector3) over the navigation mesh; see
// NavigateAction for speed, arrival and failure.
class NavigateToLocationAction final : public NavigateAction {
public:
    static void Describe(NodeDescription<NavigateToLocationAction>& node);

    BlackboardField<Vector3> Location;

protected:
    bool TargetPosition(Vector3& position) const override;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavigateToLocationAction, "Engine.NavigateToLocationAction")

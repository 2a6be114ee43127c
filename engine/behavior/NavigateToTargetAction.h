#pragma once

#include "engine/behavior/NavigateAction.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "NavigateToTarget": walks the agent's object to the object "Target" (GameObject), following it as it
// moves (see NavigateAction::RepathDistance); fails when the
// target is none or is destroyed on the way. See NavigateAction for speed, arrival and failure.
class NavigateToTargetAction final : public NavigateAction {
public:
    static void Describe(NodeDescription<NavigateToTargetAction>& node);

    BlackboardField<Ref<GameObject>> Target;

protected:
    bool TargetPosition(Vector3& position) const override;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavigateToTargetAction, "Engine.NavigateToTargetAction")

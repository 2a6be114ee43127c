#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Engine {

class Animator;

// Code attached to an animator controller's state (the state's "behaviours" field, behaviour assets by
// path or GUID). Each animator plays its own instances, made from the controller's assets with
// Instantiate when the controller is bound; the animator calls them when layer 0 enters or leaves
// their state: the old state's exit before the new one's enter, the default state's enter at the
// animator's first update. An instance that is injectable (DI::IInjectable) is injected with the
// animator's game object.
class StateMachineBehaviour : public ScriptableObject {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

    // A new instance with this asset's name and field values.
    virtual std::shared_ptr<StateMachineBehaviour> Instantiate() const = 0;

protected:
    StateMachineBehaviour() = default;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::StateMachineBehaviour, "Engine.StateMachineBehaviour")

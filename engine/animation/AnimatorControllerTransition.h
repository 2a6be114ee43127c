#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// A transition fired by a trigger parameter. It takes no time: the animator enters `to` at its next
// update after `trigger` was set while the layer sat in `from`, and consumes the trigger. An empty
// `from` is the "any state" source, which also restarts `to` when the layer already sits in it.
struct AnimatorControllerTransition {
    static void Describe(TypeDescription<AnimatorControllerTransition>& type);

    std::string from;
    std::string to;
    std::string trigger;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AnimatorControllerTransition, "Engine.AnimatorControllerTransition")

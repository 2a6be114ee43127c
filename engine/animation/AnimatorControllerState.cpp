/*
 * Binds a state's serialised field names to its members; StateMachineBehaviour.h is included
 * because the state's own header only forward-declares the type its behaviours point to.
 */
#include "engine/animation/AnimatorControllerState.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/TypeDescription.h"

namespace Engine {

void AnimatorControllerState::Describe(TypeDescription<AnimatorControllerState>& type) {
    type.Field("name", &AnimatorControllerState::name)
        .Field("length", &AnimatorControllerState::length)
        .Field("loop", &AnimatorControllerState::loop)
        .Field("behaviours", &AnimatorControllerState::behaviours);
}

} // namespace Engine

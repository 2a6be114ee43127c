/*
 * Binds the transition's field names to its string members, which refer to states and the trigger
 * by name, not by pointer.
 */
#include "engine/animation/AnimatorControllerTransition.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void AnimatorControllerTransition::Describe(TypeDescription<AnimatorControllerTransition>& type) {
    type.Field("from", &AnimatorControllerTransition::from)
        .Field("to", &AnimatorControllerTransition::to)
        .Field("trigger", &AnimatorControllerTransition::trigger);
}

} // namespace Engine

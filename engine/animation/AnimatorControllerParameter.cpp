/*
 * Ties a controller parameter's serialised field names to its members and derives its hash from
 * the name at each call, so changing the name can't leave a stale hash behind.
 */
#include "engine/animation/AnimatorControllerParameter.h"

#include "engine/animation/Animator.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void AnimatorControllerParameter::Describe(TypeDescription<AnimatorControllerParameter>& type) {
    type.Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

} // namespace Engine

#include "engine/animation/AnimatorControllerParameter.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void AnimatorControllerParameter::Describe(TypeDescription<AnimatorControllerParameter>& type) {
    type.Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

} // namespace Engine

#pragma once

#include "engine/animation/AnimatorControllerParameterType.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// One parameter of an animator controller with the value it starts with (and returns to on Rebind).
// Only the default that matches `type` is read; a trigger starts unset.
struct AnimatorControllerParameter {
    static void Describe(TypeDescription<AnimatorControllerParameter>& type);

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    // Animator::StringToHash(name).
    int nameHash() const;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AnimatorControllerParameter, "Engine.AnimatorControllerParameter")

#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// The kinds of animator parameter, numbered as the engine's C# API numbers them.
enum class AnimatorControllerParameterType {
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9,
};

const char* ToString(AnimatorControllerParameterType type);

} // namespace Engine

ENGINE_ENUM_NAMES(Engine::AnimatorControllerParameterType,
                  {Engine::AnimatorControllerParameterType::Float, "Float"},
                  {Engine::AnimatorControllerParameterType::Int, "Int"},
                  {Engine::AnimatorControllerParameterType::Bool, "Bool"},
                  {Engine::AnimatorControllerParameterType::Trigger, "Trigger"})

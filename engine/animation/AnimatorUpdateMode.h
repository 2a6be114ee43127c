#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// Which frame time advances an animator: scaled (stops at time scale 0) or unscaled. Numbered as the
// engine's C# API numbers them; physics-step animation is not offered.
enum class AnimatorUpdateMode {
    Normal = 0,
    UnscaledTime = 2,
};

const char* ToString(AnimatorUpdateMode mode);

} // namespace Engine

ENGINE_ENUM_NAMES(Engine::AnimatorUpdateMode, {Engine::AnimatorUpdateMode::Normal, "Normal"},
                  {Engine::AnimatorUpdateMode::UnscaledTime, "UnscaledTime"})

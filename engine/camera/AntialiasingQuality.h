#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// How much work the subpixel morphological anti-aliasing does.
enum class AntialiasingQuality {
    Low = 0,
    Medium = 1,
    High = 2,
};

} // namespace Engine

ENGINE_ENUM_NAMES(Engine::AntialiasingQuality, {Engine::AntialiasingQuality::Low, "Low"},
                  {Engine::AntialiasingQuality::Medium, "Medium"}, {Engine::AntialiasingQuality::High, "High"})

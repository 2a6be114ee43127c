/*
 * Declares the anti-aliasing choices and pairs each with the name used for it in text.
 */
#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// Post-process anti-aliasing of a camera.
enum class AntialiasingMode {
    None = 0,
    FastApproximateAntialiasing = 1,
    SubpixelMorphologicalAntiAliasing = 2,
};

} // namespace Engine

// This list is written by hand, so a new enumerator needs its own pair here.
ENGINE_ENUM_NAMES(Engine::AntialiasingMode, {Engine::AntialiasingMode::None, "None"},
                  {Engine::AntialiasingMode::FastApproximateAntialiasing, "FastApproximateAntialiasing"},
                  {Engine::AntialiasingMode::SubpixelMorphologicalAntiAliasing,
                   "SubpixelMorphologicalAntiAliasing"})

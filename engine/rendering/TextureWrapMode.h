#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// How a texture is sampled outside [0, 1]: Repeat tiles it, Clamp stretches its edge pixels.
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

} // namespace Engine

ENGINE_ENUM_NAMES(Engine::TextureWrapMode, {Engine::TextureWrapMode::Repeat, "Repeat"},
                  {Engine::TextureWrapMode::Clamp, "Clamp"}, {Engine::TextureWrapMode::Mirror, "Mirror"},
                  {Engine::TextureWrapMode::MirrorOnce, "MirrorOnce"})

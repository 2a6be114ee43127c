#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine::UI {

// How a canvas is placed: over the screen, in front of a camera, or as an object in the world.
enum class RenderMode {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

} // namespace Engine::UI

ENGINE_ENUM_NAMES(Engine::UI::RenderMode, {Engine::UI::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                  {Engine::UI::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                  {Engine::UI::RenderMode::WorldSpace, "WorldSpace"})

/*
 * Defines the choices that Billboard::Facing switches on and registers a text name for each.
 */
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace Game::UI {

// How a billboard turns toward the main camera.
enum class BillboardMode : std::int32_t {
    // The numbers are explicit, so reordering the lines changes no value; a new mode also needs a
    // case in Facing and an entry in the name list below.
    Camera = 0,
    Free = 1,
    Horizontal = 2,
    Vertical = 3,
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::BillboardMode, "Game.UI.BillboardMode")
ENGINE_ENUM_NAMES(Game::UI::BillboardMode, {Game::UI::BillboardMode::Camera, "Camera"},
                  {Game::UI::BillboardMode::Free, "Free"}, {Game::UI::BillboardMode::Horizontal, "Horizontal"},
                  {Game::UI::BillboardMode::Vertical, "Vertical"})

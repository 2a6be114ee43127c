/*
 * Defines the choice between 2D and 3D physics that settings store and raycasters answer to.
 */
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"

namespace Kelmora::InputSystem::SceneTapping {

// Which physics scene taps are cast into.
enum class SceneRaycastType { TwoDimensions = 0, ThreeDimensions = 1 };

} // namespace Kelmora::InputSystem::SceneTapping

// Asset files spell the values by these names, so a new value needs an entry here as well as a
// raycaster whose Type returns it.
ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::SceneRaycastType,
                 "Kelmora.InputSystem.SceneTapping.SceneRaycastType")
ENGINE_ENUM_NAMES(Kelmora::InputSystem::SceneTapping::SceneRaycastType,
                  {Kelmora::InputSystem::SceneTapping::SceneRaycastType::TwoDimensions, "TwoDimensions"},
                  {Kelmora::InputSystem::SceneTapping::SceneRaycastType::ThreeDimensions, "ThreeDimensions"})

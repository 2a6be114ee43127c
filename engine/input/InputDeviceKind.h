#pragma once

#include "engine/core/TypeName.h"

namespace Engine {

// The devices an input-actions description names. Only the mouse and the touch screen have controls
// here (fed from the pointer events of Input); keyboard and gamepad paths parse and resolve to nothing.
enum class InputDeviceKind { Mouse, Touchscreen, Keyboard, Gamepad };

} // namespace Engine

ENGINE_TYPE_NAME(Engine::InputDeviceKind, "Engine.InputDeviceKind")

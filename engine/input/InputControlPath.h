#pragma once

// Engine::InputControlPath: control paths of an input-actions description, "<Device>/control" and
// "<Touchscreen>/touchN/control".
//
// Resolve gives the controls a path stands for: "<Mouse>/pointerId|leftButton|position|delta",
// "<Touchscreen>/touchN/touchId|press|position|delta" (N below TouchSlotCount), and "<Pointer>/position"
// or "<Pointer>/delta", which match the mouse's control and every touch slot's. Keyboard and gamepad
// paths are well formed and resolve to no control. Anything else is an ArgumentException naming the
// path and what is wrong with it.

#include "engine/input/InputControl.h"

#include <string>
#include <vector>

namespace Engine {

class InputControlPath {
public:
    InputControlPath() = delete;

    static constexpr int TouchSlotCount = 5;

    static std::vector<InputControl> Resolve(const std::string& path);
    // The device a layout name ("<Gamepad>") stands for; ArgumentException for an unknown one.
    // "<Pointer>" gives the mouse (it matches the touch screen too).
    static InputDeviceKind DeviceOf(const std::string& layout);
};

} // namespace Engine

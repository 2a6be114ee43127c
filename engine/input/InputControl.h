#pragma once

#include "engine/input/InputDeviceKind.h"

#include <string>

namespace Engine {

// One control of a pointer device: the mouse's "pointerId" (integer), "leftButton" (button),
// "position" and "delta" (two floats), or touch slot `touchIndex`'s "touchId", "press", "position" and
// "delta". `path` is its full path ("<Touchscreen>/touch2/position").
struct InputControl {
    enum class ValueKind { Integer, Button, Vector2 };

    InputDeviceKind device = InputDeviceKind::Mouse;
    int touchIndex = -1; // the touch slot; -1 on the mouse
    std::string name;
    ValueKind kind = ValueKind::Vector2;

    std::string path() const;
    bool operator==(const InputControl& other) const {
        return device == other.device && touchIndex == other.touchIndex && name == other.name;
    }
};

} // namespace Engine

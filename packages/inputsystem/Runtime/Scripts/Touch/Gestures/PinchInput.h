#pragma once

namespace Kelmora::InputSystem::Touch::Gestures {

// A step of a two-finger pinch: whether the fingers moved apart or together, and the squared length of
// the change of their separation.
struct PinchInput {
    enum class Direction { Shrink = 0, Expand = 1 };

    Direction direction = Direction::Shrink;
    float distance = 0.0f;

    bool operator==(const PinchInput&) const = default;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

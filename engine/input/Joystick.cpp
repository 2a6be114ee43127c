#include "engine/input/Joystick.h"

#include "engine/assets/TypeDescription.h"
#include "engine/input/Input.h"

#include <cmath>

namespace Engine {

void Joystick::Describe(TypeDescription<Joystick>&) {}

Vector2 Joystick::Direction() const {
    if (!Input::joystickHeld() || !isActiveAndEnabled())
        return Vector2::Zero();
    const Vector2 offset = Input::joystickOffset();
    // In double: a huge (finite) offset would overflow a float's squared length.
    const double length = std::hypot(static_cast<double>(offset.x), static_cast<double>(offset.y));
    if (length <= 1.0)
        return offset;
    return {static_cast<float>(offset.x / length), static_cast<float>(offset.y / length)};
}

} // namespace Engine

#pragma once

#include "engine/core/Math/Vector2.h"
#include "engine/input/PointerType.h"

namespace Engine {

// A pointer that is down: a finger on the screen or the mouse with its button held. Positions are
// screen pixels.
struct Pointer {
    int pointerId = 0;
    PointerType pointerType = PointerType::Touch;
    Vector2 position;

    bool operator==(const Pointer&) const = default;
};

} // namespace Engine

#pragma once

#include "engine/core/Math/Vector2.h"
#include "engine/input/PointerPhase.h"
#include "engine/input/PointerType.h"

namespace Engine {

// One change of a pointer. `time` is when it happened, in seconds on the clock of
// Time::realtimeSinceStartup (a source may report a time between two frames).
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    PointerType pointerType = PointerType::Touch;
    Vector2 position;
    double time = 0.0;

    bool operator==(const PointerEvent&) const = default;
};

} // namespace Engine

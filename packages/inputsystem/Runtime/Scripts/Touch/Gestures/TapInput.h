#pragma once

#include "engine/core/Math/Vector2.h"

namespace Kelmora::InputSystem::Touch::Gestures {

// A recognised tap: where it was pressed and released (pixels), how long it was held, how far it
// wandered (relative travel distance) and when it was released.
struct TapInput {
    Engine::Vector2 PressPosition;
    Engine::Vector2 ReleasePosition;
    double TapDuration = 0.0;
    float TapDrift = 0.0f;
    double TimeStamp = 0.0;

    bool operator==(const TapInput&) const = default;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

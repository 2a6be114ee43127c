#pragma once

#include "engine/core/Math/Vector2.h"

#include <cstdint>

namespace Kelmora::InputSystem::Touch::Gestures {

// A long tap in progress: the press's pointer and positions, how long it has been held since it
// started (seconds of game time) and that time as a share of the long tap's length.
struct LongTapInput {
    std::int32_t InputId = 0;
    Engine::Vector2 StartPosition;
    Engine::Vector2 PreviousPosition;
    Engine::Vector2 EndPosition;
    double LongTapDuration = 0.0;
    double Progress = 0.0;

    bool operator==(const LongTapInput&) const = default;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

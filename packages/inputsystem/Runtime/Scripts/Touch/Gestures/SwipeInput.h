/*
 * Plain data copied out of the gesture record, so it stays valid after that record is gone.
 */
#pragma once

#include "engine/core/Math/Vector2.h"

#include <cstdint>

namespace Kelmora::InputSystem::Touch::Gestures {

// A recognised swipe of one pointer.
struct SwipeInput {
    std::int32_t InputId = 0;
    Engine::Vector2 StartPosition;
    Engine::Vector2 PreviousPosition;
    Engine::Vector2 EndPosition;
    // Unit vector from start to end, ignoring bends between.
    Engine::Vector2 SwipeDirection;
    // Path length in pixels over duration; 0 for a zero duration.
    float SwipeVelocity = 0.0f;
    float RelativeSwipeVelocity = 0.0f;
    float TravelDistance = 0.0f;
    float RelativeTravelDistance = 0.0f;
    double SwipeDuration = 0.0;
    // Straightness of the path, 1 when straight.
    float SwipeSameness = 0.0f;

    bool operator==(const SwipeInput&) const = default;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

#pragma once

#include "engine/core/Math/Vector2.h"

#include <cstdint>

namespace Kelmora::InputSystem::Touch::Gestures {

// A step of a drag: the pointer's positions, its last step (pixels) and that step scaled by the drag
// correction, how long it has lasted and how far it has travelled.
struct DragInput {
    std::int32_t InputId = 0;
    Engine::Vector2 StartPosition;
    Engine::Vector2 PreviousPosition;
    Engine::Vector2 EndPosition;
    Engine::Vector2 DragOffset;
    Engine::Vector2 CameraRelativeDragOffset;
    double DragDuration = 0.0;
    float TravelDistance = 0.0f;
    float RelativeTravelDistance = 0.0f;

    bool operator==(const DragInput&) const = default;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

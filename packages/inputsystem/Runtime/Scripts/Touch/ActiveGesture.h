#pragma once

// Kelmora::InputSystem::Touch::ActiveGesture: the record of one pointer that is down, with running
// measures of its path. SubmitPoint takes each new raw position (pixels) and time:
//   - a step of zero length (within floating-point tolerance) only advances EndTime;
//   - otherwise Samples grows, PreviousPosition/EndPosition move on, TravelDistance adds the step's
//     length, RelativeTravelDistance the step's length in screen fractions, Distance is the straight
//     distance from the start over the larger screen side, and SwipeDirectionSameness is the dot product
//     of the overall direction with the mean unit step (1 for a straight path, lower for bends).
// The screen size is read from Engine::Screen at each sample.

#include "engine/core/Math/Vector2.h"

#include <cstdint>

namespace Kelmora::InputSystem::Touch {

class ActiveGesture {
public:
    ActiveGesture(std::int32_t inputId, Engine::Vector2 startPosition, double startTime);

    std::int32_t InputId = 0;
    double StartTime = 0.0;
    double EndTime = 0.0;
    Engine::Vector2 StartPosition;
    Engine::Vector2 PreviousPosition;
    Engine::Vector2 EndPosition;
    std::int32_t Samples = 1;
    float SwipeDirectionSameness = 1.0f;
    float TravelDistance = 0.0f;
    float RelativeTravelDistance = 0.0f;
    float Distance = 0.0f;

    void SubmitPoint(Engine::Vector2 position, double time);
    double Duration() const { return EndTime - StartTime; }

    // Zero within tolerance: |a| <= max(0.000001 * |a|, 8 * the smallest positive (denormal) float).
    static bool IsZero(float a);

private:
    Engine::Vector2 accumulatedNormalized;
};

} // namespace Kelmora::InputSystem::Touch

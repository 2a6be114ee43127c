/*
 * Detects two pointers moving apart or together by comparing their separation at the last
 * positions with that at the previous ones. Drag and release go through the same test, so lifting
 * a finger can still report a final step.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/PinchGestureHandler.h"

#include <cmath>

namespace Kelmora::InputSystem::Touch::Gestures {

bool PinchGestureHandler::TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t) {
    return TryPinch(data);
}

bool PinchGestureHandler::TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t) {
    return TryPinch(data);
}

bool PinchGestureHandler::TryPinch(const std::vector<ActiveGesture>& data) {
    if (data.size() != 2)
        return false;
    const Engine::Vector2 endSeparation = data[0].EndPosition - data[1].EndPosition;
    const Engine::Vector2 previousSeparation = data[0].PreviousPosition - data[1].PreviousPosition;
    const float now = endSeparation.SqrMagnitude();
    const float before = previousSeparation.SqrMagnitude();
    // The difference is between squared lengths, so the same movement counts for more when the
    // fingers are far apart: 100 to 101 pixels gives 201, 10 to 11 gives 21.
    if (std::fabs(now - before) < settings.minPinchDistance)
        return false;
    PinchInput pinch;
    pinch.direction = now > before ? PinchInput::Direction::Expand : PinchInput::Direction::Shrink;
    // Squares the change of the separation vector: (100, 0) to (110, 0) gives 100. It is never
    // negative, so only direction tells expanding from shrinking.
    pinch.distance = (endSeparation - previousSeparation).SqrMagnitude();
    OnPinch.Invoke(pinch);
    return true;
}

} // namespace Kelmora::InputSystem::Touch::Gestures

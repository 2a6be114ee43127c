/*
 * Recognises a fast, fairly straight movement of a single pointer from the measures its gesture
 * record has gathered. Drag and release both lead to TrySwipe, which rejects on pointer count,
 * path length, time or straightness before it fills and raises the event.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/SwipeGestureHandler.h"

namespace Kelmora::InputSystem::Touch::Gestures {

bool SwipeGestureHandler::TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t) {
    return TrySwipe(data);
}

bool SwipeGestureHandler::TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t) {
    return TrySwipe(data);
}

bool SwipeGestureHandler::TrySwipe(const std::vector<ActiveGesture>& data) {
    if (data.size() != 1)
        return false;
    const ActiveGesture& gesture = data.front();
    const double duration = gesture.Duration();
    // The length tested is the whole path in screen fractions, not the straight distance from the
    // start; straightness is judged separately. Values equal to a limit pass.
    if (gesture.RelativeTravelDistance < settings.minSwipeDistance || duration > settings.maxSwipeDuration ||
        gesture.SwipeDirectionSameness < settings.swipeDirectionSamenessThreshold)
        return false;
    SwipeInput swipe;
    swipe.InputId = gesture.InputId;
    swipe.StartPosition = gesture.StartPosition;
    swipe.PreviousPosition = gesture.PreviousPosition;
    swipe.EndPosition = gesture.EndPosition;
    swipe.SwipeDirection = (gesture.EndPosition - gesture.StartPosition).Normalized();
    swipe.TravelDistance = gesture.TravelDistance;
    swipe.RelativeTravelDistance = gesture.RelativeTravelDistance;
    swipe.SwipeDuration = duration;
    // A press and a move with the same time stamp give a duration of 0; both velocities then stay
    // 0 instead of being divided by it. Otherwise 400 pixels in 0.04 s give 10000 pixels per
    // second.
    if (duration > 0.0) {
        swipe.SwipeVelocity = static_cast<float>(gesture.TravelDistance / duration);
        swipe.RelativeSwipeVelocity = static_cast<float>(gesture.RelativeTravelDistance / duration);
    }
    swipe.SwipeSameness = gesture.SwipeDirectionSameness;
    OnSwipe.Invoke(swipe);
    return true;
}

} // namespace Kelmora::InputSystem::Touch::Gestures

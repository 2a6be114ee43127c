/*
 * Judges a tap only at release, when the pointer's final distance and duration are known, and
 * copies the record into the event.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/TapGestureHandler.h"

namespace Kelmora::InputSystem::Touch::Gestures {

bool TapGestureHandler::TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t) {
    if (data.size() != 1)
        return false;
    const ActiveGesture& gesture = data.front();
    // Both limits are inclusive.
    if (gesture.Distance > settings.maxTapDrift || gesture.Duration() > settings.maxTapDuration)
        return false;
    TapInput tap;
    tap.PressPosition = gesture.StartPosition;
    tap.ReleasePosition = gesture.EndPosition;
    tap.TapDuration = gesture.Duration();
    // Path length, unlike the straight distance tested above: a pointer that wanders out and back
    // can pass with Distance 0 yet report drift.
    tap.TapDrift = gesture.RelativeTravelDistance;
    tap.TimeStamp = gesture.EndTime;
    OnTap.Invoke(tap);
    return true;
}

} // namespace Kelmora::InputSystem::Touch::Gestures

/*
 * Reports a moving pointer as a drag once it is both far enough from its start and too old to be a
 * swipe. Drag and release share the same test and the same record builder, so their events carry
 * the same data and differ only in which event is raised. Only the first active gesture is looked
 * at, whichever pointer caused the call.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/DragGestureHandler.h"

namespace Kelmora::InputSystem::Touch::Gestures {

// The strict duration test complements the swipe handler's, which accepts a duration equal to
// maxSwipeDuration. With minDragDistance 0.01 and a larger screen side of 1920, the pointer must
// be 19.2 pixels from its start.
bool DragGestureHandler::IsDrag(const std::vector<ActiveGesture>& data) const {
    return !data.empty() && data.front().Distance >= settings.minDragDistance &&
           data.front().Duration() > settings.maxSwipeDuration;
}

DragInput DragGestureHandler::Record(const ActiveGesture& gesture) const {
    DragInput drag;
    drag.InputId = gesture.InputId;
    drag.StartPosition = gesture.StartPosition;
    drag.PreviousPosition = gesture.PreviousPosition;
    drag.EndPosition = gesture.EndPosition;
    drag.DragOffset = gesture.EndPosition - gesture.PreviousPosition;
    // With a correction of 4, a step of 10 pixels becomes 40.
    drag.CameraRelativeDragOffset = drag.DragOffset * dragCorrection;
    drag.DragDuration = gesture.Duration();
    drag.TravelDistance = gesture.TravelDistance;
    drag.RelativeTravelDistance = gesture.RelativeTravelDistance;
    return drag;
}

bool DragGestureHandler::TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t) {
    if (!IsDrag(data))
        return false;
    OnDrag.Invoke(Record(data.front()));
    return true;
}

bool DragGestureHandler::TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t) {
    if (!IsDrag(data))
        return false;
    OnRelease.Invoke(Record(data.front()));
    return true;
}

void DragGestureHandler::Dispose() {
    OnDrag.Clear();
    OnRelease.Clear();
}

} // namespace Kelmora::InputSystem::Touch::Gestures

/*
 * Blocks gestures that begin over the interface by raycasting the touches when a pointer goes down
 * and remembering the answer for the drags that follow. Release tests again rather than reusing
 * that answer.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/UITouchHandler.h"

#include "engine/input/ActiveTouches.h"
#include "engine/ui/EventSystem.h"

namespace Kelmora::InputSystem::Touch::Gestures {

UITouchHandler::UITouchHandler() : tracking(true) {
    Engine::ActiveTouches::Enable();
}

UITouchHandler::~UITouchHandler() {
    Dispose();
}

void UITouchHandler::Dispose() {
    // The flag pairs the constructor's Enable with a single Disable, although the destructor calls
    // Dispose again.
    if (tracking)
        Engine::ActiveTouches::Disable();
    tracking = false;
    OnCanvasTap.Clear();
}

bool UITouchHandler::Hits(Engine::Vector2 position) {
    // Cleared before the null check, so no hits from an earlier test remain.
    raycastResults.clear();
    Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::current();
    if (eventSystem == nullptr)
        return false;
    pointerEventData.position = position;
    eventSystem->RaycastAll(pointerEventData, raycastResults);
    return !raycastResults.empty();
}

bool UITouchHandler::IsOverInterface(const std::vector<ActiveGesture>& data) {
    if (isUsingMouse)
        return !data.empty() && Hits(data.front().EndPosition);
    // After disposal the touch list is no longer read.
    if (!tracking)
        return false;
    for (const Engine::Pointer& touch : Engine::ActiveTouches::touches())
        if (Hits(touch.position))
            return true;
    return false;
}

bool UITouchHandler::TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t) {
    // Each press overwrites the flag, and any touch over the interface sets it, not just the one
    // pressed.
    isBlocked = IsOverInterface(data);
    return isBlocked;
}

bool UITouchHandler::TryHandleDrag(const std::vector<ActiveGesture>&, std::int32_t) {
    // No new raycast: a drag that started on the interface stays blocked after leaving it.
    return isBlocked;
}

bool UITouchHandler::TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t) {
    // Reset before the test, so both return paths unblock.
    isBlocked = false;
    if (!IsOverInterface(data))
        return false;
    OnCanvasTap.Invoke();
    return true;
}

} // namespace Kelmora::InputSystem::Touch::Gestures

/*
 * Keeps the joystick, the pointers that are down, and the current frame's pointer events and
 * clicks. Writers that can refuse their input do so before they change a member, which is what
 * leaves the state untouched when they throw. A press, move or lift updates the held pointers and
 * appends the matching event, so the two lists tell the same story. BeginFrame has to run before a
 * frame's writes, or readers would meet the previous frame's events and clicks again.
 */
#include "engine/input/InputState.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

void CheckFinite(Vector2 value, const char* what, const char* parameter) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        throw ArgumentException(std::string("The ") + what + " must be finite, got " + value.ToString() + ".",
                                parameter);
}

std::string PointerName(int pointerId) {
    return "Pointer " + std::to_string(pointerId);
}

} // namespace

void InputState::SetJoystick(Vector2 offset) {
    CheckFinite(offset, "joystick offset", "offset");
    joystickHeld_ = true;
    joystickOffset_ = offset;
}

void InputState::ReleaseJoystick() {
    joystickHeld_ = false;
    joystickOffset_ = Vector2::Zero();
}

// Points into pointers_, so the result must not be used after a press or a lift has changed that
// vector.
Pointer* InputState::Find(int pointerId) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [pointerId](const Pointer& pointer) { return pointer.pointerId == pointerId; });
    return it == pointers_.end() ? nullptr : &*it;
}

const Pointer* InputState::FindPointer(int pointerId) const {
    // The cast lets both lookups share one search; Find itself modifies nothing, and const is
    // restored on return.
    return const_cast<InputState*>(this)->Find(pointerId);
}

void InputState::PointerDown(int pointerId, PointerType pointerType, Vector2 position, double time) {
    CheckFinite(position, "pointer position", "position");
    if (Find(pointerId) != nullptr)
        throw InvalidOperationException(PointerName(pointerId) + " is already down.");
    pointers_.push_back({pointerId, pointerType, position});
    // Kept after the lift, so that later Hover events can carry this id.
    if (pointerType == PointerType::Mouse)
        lastMouseId_ = pointerId;
    pointerEvents_.push_back({PointerPhase::Down, pointerId, pointerType, position, time});
}

void InputState::MouseMove(Vector2 position, double time) {
    CheckFinite(position, "mouse position", "position");
    for (const Pointer& pointer : pointers_)
        if (pointer.pointerType == PointerType::Mouse)
            throw InvalidOperationException("The mouse cannot hover: its button is held (" +
                                            PointerName(pointer.pointerId) + ").");
    // pointers_ stays as it is, because a hovering mouse is not down.
    pointerEvents_.push_back({PointerPhase::Hover, lastMouseId_, PointerType::Mouse, position, time});
}

void InputState::PointerMove(int pointerId, Vector2 position, double time) {
    CheckFinite(position, "pointer position", "position");
    Pointer* pointer = Find(pointerId);
    if (pointer == nullptr)
        throw InvalidOperationException(PointerName(pointerId) + " cannot move: it is not down.");
    pointer->position = position;
    pointerEvents_.push_back({PointerPhase::Move, pointerId, pointer->pointerType, position, time});
}

void InputState::PointerUp(int pointerId, Vector2 position, double time) {
    CheckFinite(position, "pointer position", "position");
    Pointer* pointer = Find(pointerId);
    if (pointer == nullptr)
        throw InvalidOperationException(PointerName(pointerId) + " cannot lift: it is not down.");
    // Copied before the erase, after which the pointer no longer refers to this element.
    const PointerType pointerType = pointer->pointerType;
    // The difference is the element's index: lifting the second of three pointers gives 1, and the
    // other two keep their order.
    pointers_.erase(pointers_.begin() + (pointer - pointers_.data()));
    pointerEvents_.push_back({PointerPhase::Up, pointerId, pointerType, position, time});
}

void InputState::Click(std::string target) {
    if (target.empty())
        throw ArgumentException("A click needs the name of the object it presses.", "target");
    clicks_.push_back(std::move(target));
}

void InputState::BeginFrame() {
    pointerEvents_.clear();
    clicks_.clear();
}

void InputState::ReleaseAll(double time) {
    ReleaseJoystick();
    while (!pointers_.empty()) {
        // Each pass lifts the oldest held pointer at its last position; PointerUp erases it, so
        // the loop ends.
        const Pointer pointer = pointers_.front();
        PointerUp(pointer.pointerId, pointer.position, time);
    }
}

} // namespace Engine

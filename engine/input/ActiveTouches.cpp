/*
 * Lists the fingers of the current frame from Input's pointers and pointer events, and refuses to
 * do so unless an Enable is unmatched.
 */
#include "engine/input/ActiveTouches.h"

#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

int& Count() {
    static int count = 0;
    return count;
}

} // namespace

void ActiveTouches::Enable() {
    ++Count();
}

void ActiveTouches::Disable() {
    // Stopping at zero keeps an extra Disable from cancelling a later Enable.
    if (Count() > 0)
        --Count();
}

bool ActiveTouches::enabled() {
    return Count() > 0;
}

std::vector<Pointer> ActiveTouches::touches() {
    if (!enabled())
        throw InvalidOperationException(
            "Touch tracking is off: enable ActiveTouches before reading the touches.");
    std::vector<Pointer> touches;
    for (const Pointer& pointer : Input::pointers())
        if (pointer.pointerType == PointerType::Touch)
            touches.push_back(pointer);
    // A lifted touch is no longer among the pointers, so it is taken from its Up event. The
    // FindPointer test leaves out an id that is down again, which the loop above has already
    // listed.
    for (const PointerEvent& event : Input::pointerEvents())
        if (event.phase == PointerPhase::Up && event.pointerType == PointerType::Touch &&
            Input::state().FindPointer(event.pointerId) == nullptr)
            touches.push_back({event.pointerId, PointerType::Touch, event.position});
    return touches;
}

} // namespace Engine

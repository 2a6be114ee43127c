#pragma once

#include "engine/core/Math/Vector2.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerType.h"

#include <string>
#include <vector>

namespace Engine {

// The input of the current frame: what sources write and what Input reads.
//
// - The on-screen joystick: held or released, and the finger's offset from the stick's centre in stick
//   radii (not clamped; the Joystick component clamps it to length 1). Released means offset zero.
// - Pointers that are down, in the order they went down, and this frame's pointer events in the order
//   they happened.
// - Clicks of this frame: the names of the interface objects pressed, for a front end to dispatch.
//
// The writers check what they are given: a non-finite value is an ArgumentException, a pointer that goes
// down twice or moves or lifts without being down is an InvalidOperationException; the state is left
// as it was.
class InputState {
public:
    bool joystickHeld() const { return joystickHeld_; }
    Vector2 joystickOffset() const { return joystickOffset_; }
    void SetJoystick(Vector2 offset);
    void ReleaseJoystick();

    const std::vector<Pointer>& pointers() const { return pointers_; }
    // Null when that pointer is not down.
    const Pointer* FindPointer(int pointerId) const;
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    void PointerDown(int pointerId, PointerType pointerType, Vector2 position, double time);
    void PointerMove(int pointerId, Vector2 position, double time);
    void PointerUp(int pointerId, Vector2 position, double time);
    // The mouse moves with no button held: a Hover event with the id of the mouse's last press (0 before
    // any). InvalidOperationException while the mouse is down (move it with PointerMove).
    void MouseMove(Vector2 position, double time);

    const std::vector<std::string>& clicks() const { return clicks_; }
    // Throws ArgumentException for an empty target.
    void Click(std::string target);

    // Forgets the previous frame's events and clicks; the held state stays.
    void BeginFrame();
    // Releases the joystick and lifts every pointer where it is (Up events at `time`).
    void ReleaseAll(double time);

private:
    Pointer* Find(int pointerId);

    bool joystickHeld_ = false;
    Vector2 joystickOffset_;
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<std::string> clicks_;
    int lastMouseId_ = 0;
};

} // namespace Engine

/*
 * Turns pointer events into control values for one mouse and a fixed set of touch slots. Apply
 * picks the mouse or a slot, and Report updates it and lists the controls whose values differ from
 * before. Read and IsActuated then serve the stored values through Find, so they reflect the
 * latest event applied.
 */
#include "engine/input/PointerDevices.h"

namespace Engine {

namespace {

using ValueKind = InputControl::ValueKind;

// Exact: a change of a tiny fraction of a pixel is still a change of the control.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// Compares the controls before and after the event. A move from (10, 5) to (13, 5) gives delta (3,
// 0); a further move to (16, 5) gives the same delta, so only "position" is reported.
void Report(PointerDevices::PointerControls& controls, const PointerEvent& event, bool pressed, bool press,
            InputDeviceKind device, int slot, DeviceEvent& result) {
    const PointerDevices::PointerControls before = controls;
    // Must come before the position is overwritten. A press starts at zero, so the jump from the
    // previous touch in this slot does not count as movement.
    controls.delta = press ? Vector2{} : event.position - controls.position;
    controls.position = event.position;
    controls.pressed = pressed;
    // A touch slot takes its id at the press and keeps it; the mouse takes the id of each event.
    if (press || device == InputDeviceKind::Mouse)
        controls.id = event.pointerId;
    const bool touch = device == InputDeviceKind::Touchscreen;
    auto changed = [&](const char* name, ValueKind kind) {
        result.changed.push_back({device, slot, name, kind});
    };
    if (before.id != controls.id)
        changed(touch ? "touchId" : "pointerId", ValueKind::Integer);
    if (before.pressed != controls.pressed)
        changed(touch ? "press" : "leftButton", ValueKind::Button);
    if (!Same(before.position, controls.position))
        changed("position", ValueKind::Vector2);
    if (!Same(before.delta, controls.delta))
        changed("delta", ValueKind::Vector2);
}

} // namespace

int PointerDevices::SlotOf(int pointerId) const {
    // The pressed test matters because a freed slot keeps its last id, which would otherwise still
    // match.
    for (std::size_t slot = 0; slot < touches_.size(); ++slot)
        if (touches_[slot].pressed && touches_[slot].id == pointerId)
            return static_cast<int>(slot);
    return -1;
}

int PointerDevices::FreeSlot() const {
    for (std::size_t slot = 0; slot < touches_.size(); ++slot)
        if (!touches_[slot].pressed)
            return static_cast<int>(slot);
    return -1;
}

DeviceEvent PointerDevices::Apply(const PointerEvent& event) {
    DeviceEvent result;
    result.time = event.time;
    const bool press = event.phase == PointerPhase::Down;
    // Up and Hover both leave the button off.
    const bool pressed = event.phase == PointerPhase::Down || event.phase == PointerPhase::Move;
    if (event.pointerType == PointerType::Mouse) {
        Report(mouse_, event, pressed, press, InputDeviceKind::Mouse, -1, result);
        return result;
    }
    // A touch that found no slot at its press never gets one later: SlotOf gives -1 for its moves
    // and its lift, and the result stays empty.
    const int slot = press ? FreeSlot() : SlotOf(event.pointerId);
    if (slot < 0 || event.phase == PointerPhase::Hover)
        return result;
    Report(touches_[static_cast<std::size_t>(slot)], event, pressed, press, InputDeviceKind::Touchscreen,
           slot, result);
    return result;
}

const PointerDevices::PointerControls* PointerDevices::Find(const InputControl& control) const {
    if (control.device == InputDeviceKind::Mouse)
        return &mouse_;
    // The range check keeps a control with no specific slot, or one past the end, from indexing
    // the array.
    if (control.device == InputDeviceKind::Touchscreen && control.touchIndex >= 0 &&
        control.touchIndex < InputControlPath::TouchSlotCount)
        return &touches_[static_cast<std::size_t>(control.touchIndex)];
    return nullptr;
}

InputControlValue PointerDevices::Read(const InputControl& control) const {
    const PointerControls* controls = Find(control);
    if (controls == nullptr)
        return 0;
    switch (control.kind) {
    case ValueKind::Integer:
        return controls->id;
    case ValueKind::Button:
        return controls->pressed ? 1.0f : 0.0f;
    case ValueKind::Vector2:
        // Every vector control not named "delta" reads as the position.
        return control.name == "delta" ? controls->delta : controls->position;
    }
    return 0;
}

// Tells the kinds apart by the type Read returned. A control that Find does not know reads as
// integer 0 and so is not actuated.
bool PointerDevices::IsActuated(const InputControl& control) const {
    const InputControlValue value = Read(control);
    if (const int* id = std::get_if<int>(&value))
        return *id != 0;
    if (const float* button = std::get_if<float>(&value))
        return *button >= 0.5f;
    const Vector2 vector = std::get<Vector2>(value);
    return vector.x != 0.0f || vector.y != 0.0f;
}

} // namespace Engine

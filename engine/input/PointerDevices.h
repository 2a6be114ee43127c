#pragma once

// Engine::PointerDevices: the mouse and the touch screen as input-actions controls, fed by the pointer
// events of Input (so by whatever source plays).
//
// - Mouse: "pointerId" (the id of its latest press; 0 before any), "leftButton", "position", "delta".
// - Touch screen: InputControlPath::TouchSlotCount slots, each "touchId", "press", "position", "delta".
//   A touch going down takes the lowest free slot, with the pointer id as its touch id; its lift reports
//   press off with its last id and positions and frees the slot (the slot keeps those values until the
//   next touch takes it). A touch for which no slot is free reaches no control.
// "delta" is the change since the pointer's previous report, zero at a press; it keeps its value until
// the next report of that pointer (it does not fall back to zero between frames).
//
// Apply returns one DeviceEvent per pointer event: the controls whose value it changed (none when a
// report changes nothing) and the event's time.

#include "engine/core/Math/Vector2.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/PointerEvent.h"

#include <array>
#include <variant>
#include <vector>

namespace Engine {

using InputControlValue = std::variant<int, float, Vector2>;

struct DeviceEvent {
    double time = 0.0;
    std::vector<InputControl> changed;
};

class PointerDevices {
public:
    struct PointerControls {
        int id = 0;
        bool pressed = false;
        Vector2 position;
        Vector2 delta;
    };

    DeviceEvent Apply(const PointerEvent& event);
    InputControlValue Read(const InputControl& control) const;
    // A button pressed, an integer or a vector not zero.
    bool IsActuated(const InputControl& control) const;

    const PointerControls& mouse() const { return mouse_; }
    const PointerControls& touch(int slot) const { return touches_.at(static_cast<std::size_t>(slot)); }

private:
    const PointerControls* Find(const InputControl& control) const;
    int SlotOf(int pointerId) const;
    int FreeSlot() const;

    PointerControls mouse_;
    std::array<PointerControls, InputControlPath::TouchSlotCount> touches_{};
};

} // namespace Engine

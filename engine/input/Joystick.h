#pragma once

// Engine::Joystick: the on-screen joystick, the interface component a thumb drags to steer. It reads
// the joystick of the input stand-in (Input::joystickOffset), which a script sets in tests and headless
// runs and the mouse or a touch will set in a window.
//
// Direction() is the thumb's offset from the stick's centre in stick radii, clamped to length 1 (a
// longer offset keeps its direction), and zero while the stick is released or the component is not
// active and enabled (a hidden stick cannot be touched). It changes only when input is polled, early
// in the frame, so every reader in a frame sees the same value.
//
// In asset files: {"type": "Engine.Joystick"} (no fields).

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/TypeName.h"

namespace Engine {

class Joystick : public Behaviour {
public:
    Joystick() = default;

    static void Describe(TypeDescription<Joystick>& type);

    Vector2 Direction() const;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Joystick, "Engine.Joystick")

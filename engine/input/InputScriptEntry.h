#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Math/Vector2.h"
#include "engine/input/InputScriptAction.h"
#include "engine/input/PointerType.h"

#include <string>
#include <vector>

namespace Engine {

class AssetReader;
class AssetWriter;

// One timed entry of an input script: at `time` (seconds of Time::realtimeSinceStartup), do `action`.
// Which members count depends on the action:
//   Joystick         direction: hold the on-screen joystick at this offset (stick radii; the
//                    Joystick component clamps it to length 1)
//   JoystickRelease  let go of the joystick (its direction reads zero)
//   PointerDown      pointerId, position (screen pixels), device (touch or mouse)
//   PointerMove      pointerId, position
//   PointerUp        pointerId, position
//   Click            target: the name of the interface object pressed
//   MouseMove        position: the mouse moves there with no button held
struct InputScriptEntry {
    double time = 0.0;
    InputScriptAction action = InputScriptAction::JoystickRelease;
    Vector2 direction;
    Vector2 position;
    int pointerId = 0;
    PointerType device = PointerType::Touch;
    std::string target;

    static InputScriptEntry Joystick(double time, Vector2 direction);
    static InputScriptEntry JoystickRelease(double time);
    static InputScriptEntry PointerDown(double time, int pointerId, Vector2 position,
                                        PointerType device = PointerType::Touch);
    static InputScriptEntry PointerMove(double time, int pointerId, Vector2 position);
    static InputScriptEntry PointerUp(double time, int pointerId, Vector2 position);
    static InputScriptEntry Click(double time, std::string target);
    // The mouse moves to `position` with no button held.
    static InputScriptEntry MouseMove(double time, Vector2 position);

    bool operator==(const InputScriptEntry&) const = default;
};

template <class T>
struct FieldCodec;

// A script's entries in files, as an array of objects, each with "time", "action" (the action's name:
// "joystick", "joystickRelease", "pointerDown", "pointerMove", "pointerUp", "click") and that action's
// members:
//   {"time": 0.5, "action": "joystick", "direction": [1, 0]}
//   {"time": 2, "action": "pointerDown", "pointerId": 0, "position": [540, 960], "device": "touch"}
//   {"time": 4, "action": "click", "target": "BoostButton"}
// "pointerId" defaults to 0 and "device" to "touch"; the other members are required. A member the
// action does not use is ignored with a warning. The list as a whole is checked too (InputScript::Check).
template <>
struct FieldCodec<std::vector<InputScriptEntry>> {
    static void Read(const Json& value, std::vector<InputScriptEntry>& field, AssetReader& reader);
    static Json Write(const std::vector<InputScriptEntry>& field, AssetWriter& writer);
};

} // namespace Engine

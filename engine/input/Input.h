#pragma once

// Engine::Input: the input the rest of the engine and the game read, polled once per frame.
//
// One input source at a time (IInputSource) feeds it: a ScriptedInputSource in tests and headless runs,
// later the window's mouse and touches. The source is polled by a PlayerLoop system at the start of the
// EarlyUpdate systems of every frame (order PlayerLoopOrder), with Time::realtimeSinceStartup() as the
// time; everything after that in the frame (fixed steps, Update, LateUpdate) reads the same state.
//
//   Engine::Input::SetSource(Engine::ScriptedInputSource::LoadFile("script.json"));
//   runtime.RunFrames(60, 1.0 / 60);
//   joystick->Direction();           // what the script holds the stick at
//
// Without a source nothing is held. Replacing the source (or clearing it with null) releases the
// joystick and lifts every pointer (Up events) at the next poll, before the new source writes, so no
// pointer stays down for ever. The state, the source and the system belong to the running
// EngineRuntime and are reset when it ends. Main thread only.

#include "engine/core/Math/Vector2.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class IInputSource;
class InputState;

class Input {
public:
    // Before other EarlyUpdate systems (web requests), so they see this frame's input.
    static constexpr int PlayerLoopOrder = -1000;

    // Throws InvalidOperationException when no EngineRuntime is running.
    static void SetSource(std::shared_ptr<IInputSource> source);
    static const std::shared_ptr<IInputSource>& source();

    // The on-screen joystick as the source holds it (offset in stick radii, not clamped); read it
    // through the Joystick component.
    static bool joystickHeld();
    static Vector2 joystickOffset();

    // Pointers that are down, in the order they went down.
    static const std::vector<Pointer>& pointers();
    // This frame's pointer events, in the order they happened.
    static const std::vector<PointerEvent>& pointerEvents();
    // This frame's clicks: names of the interface objects the source pressed.
    static const std::vector<std::string>& clicks();

    static const InputState& state();

    // Frame loop side: what the EarlyUpdate system runs.
    static void Poll();
};

} // namespace Engine

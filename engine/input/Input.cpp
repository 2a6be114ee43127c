/*
 * Keeps the one input state and source of the running engine and refreshes the state once per
 * frame. SetSource hooks Poll into the player loop on first use. Poll begins a new frame, releases
 * what a replaced source held, lets the current source write and then passes the pointer events to
 * InputSystem. The getters read that same state between polls.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"

#include <utility>

namespace Engine {

namespace {

struct Globals {
    InputState state;
    std::shared_ptr<IInputSource> source;
    // The previous source's pointers and joystick are released at the next poll.
    bool sourceChanged = false;
    bool attached = false;
    PlayerLoopSystemHandle system;
};

Globals& Instance() {
    // Never destroyed: the system handle must not outlive the player loop's own statics.
    static Globals* globals = new Globals();
    return *globals;
}

// Registers once per runtime: attached stays true until the shutdown callback puts fresh globals
// in place, after which the next runtime can attach.
void AttachToRuntime(Globals& globals) {
    if (globals.attached)
        return;
    if (EngineRuntime::Current() == nullptr)
        throw InvalidOperationException("No engine runtime is running: input needs one to be polled.");
    globals.system =
        PlayerLoop::AddSystem(PlayerLoopTiming::EarlyUpdate, Input::PlayerLoopOrder, &Input::Poll);
    EngineRuntime::AtShutdown([] {
        Globals& reset = Instance();
        // The system is disposed of before the fresh globals overwrite its handle.
        reset.system.Dispose();
        reset = Globals{};
        InputSystem::ResetDevices();
    });
    globals.attached = true;
}

} // namespace

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    Globals& globals = Instance();
    AttachToRuntime(globals);
    // Setting the current source again is no change, so its pointers and joystick stay held.
    if (source == globals.source)
        return;
    globals.source = std::move(source);
    globals.sourceChanged = true;
}

const std::shared_ptr<IInputSource>& Input::source() {
    return Instance().source;
}

bool Input::joystickHeld() {
    return Instance().state.joystickHeld();
}

Vector2 Input::joystickOffset() {
    return Instance().state.joystickOffset();
}

const std::vector<Pointer>& Input::pointers() {
    return Instance().state.pointers();
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return Instance().state.pointerEvents();
}

const std::vector<std::string>& Input::clicks() {
    return Instance().state.clicks();
}

const InputState& Input::state() {
    return Instance().state;
}

void Input::Poll() {
    Globals& globals = Instance();
    const double now = Time::realtimeSinceStartup();
    globals.state.BeginFrame();
    if (globals.sourceChanged) {
        // Cleared before the source runs, so a source that replaces itself during its poll sets
        // the flag again for the next frame.
        globals.sourceChanged = false;
        globals.state.ReleaseAll(now);
    }
    // Held for the poll: the source may replace itself while it runs.
    std::shared_ptr<IInputSource> source = globals.source;
    try {
        if (source)
            source->Poll(now, globals.state);
    } catch (...) {
        // Events written before the source threw still reach the actions; the exception then goes
        // on to the caller.
        InputSystem::Update(now, globals.state.pointerEvents());
        throw;
    }
    // Actions hear what the source wrote, in order, inside this poll.
    InputSystem::Update(now, globals.state.pointerEvents());
}

} // namespace Engine

#pragma once

namespace Engine {

class InputState;

// Where input comes from: a script in tests and headless runs, later the window's mouse and touches.
// The input system polls the current source once per frame, early in the frame (see Input), and the
// source writes what happened since its last poll into `input`.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    // `time` is Time::realtimeSinceStartup() of the frame being polled.
    virtual void Poll(double time, InputState& input) = 0;
};

} // namespace Engine

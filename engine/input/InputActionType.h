#pragma once

namespace Engine {

// How an action turns control changes into callbacks:
// - Value: started and performed when a bound control leaves its resting value, performed on each
//   further change, cancelled when it comes back to rest;
// - Button: started and performed when pressed, cancelled when released;
// - PassThrough: performed on every change of a bound control (once per binding and input event),
//   never started or cancelled.
enum class InputActionType { Value, Button, PassThrough };

// Where an action's latest callback left it.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

} // namespace Engine

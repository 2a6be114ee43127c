#pragma once

namespace Engine {

// Registers the input types that files name: Joystick and InputScript.
void RegisterInputTypes();

} // namespace Engine

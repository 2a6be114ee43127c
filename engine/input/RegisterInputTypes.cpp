/*
 * Registers the joystick component and the input script type with the type registry.
 */
#include "engine/input/RegisterInputTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/Joystick.h"

namespace Engine {

void RegisterInputTypes() {
    TypeRegistry::Register<Joystick, InputScript>();
}

} // namespace Engine

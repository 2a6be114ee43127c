#pragma once

#include "engine/core/Math/Vector2.h"

namespace Engine {

// A processor of an input-actions description ("processors": "ScreenNormalization"): it changes the
// value a binding or an action reads. Registered by name with InputSystem::RegisterProcessor before a
// description names it. The default passes values through; a processor overrides the kinds it handles.
class InputProcessor {
public:
    virtual ~InputProcessor() = default;
    virtual Vector2 Process(Vector2 value) { return value; }
    virtual float Process(float value) { return value; }
};

} // namespace Engine

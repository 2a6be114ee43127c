#pragma once

// Engine::ActiveTouches: the engine's tracking of the fingers on the touch screen. Counted: each
// Enable needs a Disable, and tracking stays on while any Enable is unmatched. touches() lists the
// touches that are down (the touch screen's pointers of Input, in the order they went down; the mouse
// is not a touch), then the touches that lifted in this frame at their lift positions, and throws
// InvalidOperationException while tracking is off.

#include "engine/input/Pointer.h"

#include <vector>

namespace Engine {

class ActiveTouches {
public:
    ActiveTouches() = delete;

    static void Enable();
    // A Disable without an Enable does nothing.
    static void Disable();
    static bool enabled();
    static std::vector<Pointer> touches();
};

} // namespace Engine

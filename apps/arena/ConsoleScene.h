#pragma once

#include "engine/core/EventSubscription.h"

namespace Arena {

// While it lives, every load of a scene in place of all others (the first scene at boot, and again at
// each application reload) is followed by an additive load of the debug console scene, so the console
// comes back with the application.
class ConsoleScene {
public:
    static constexpr const char* Name = "DebugConsole";

    ConsoleScene();

private:
    Engine::EventSubscription loaded_;
};

} // namespace Arena

#pragma once

#include "engine/core/EngineRuntime.h"

#include <chrono>
#include <functional>

namespace TestSupport {

// Runs frames of no game time until `done` holds, for work that waits on a real server; gives up
// (false) after ten seconds of real time, so a broken transfer fails the test instead of hanging it.
inline bool RunUntil(Engine::EngineRuntime& runtime, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10))
            return false;
        runtime.RunFrames(1, 0.0);
    }
    return true;
}

} // namespace TestSupport

#pragma once

#include "engine/core/EngineRuntime.h"
#include "engine/web/WebTransfers.h"

#include <chrono>
#include <functional>

namespace TestSupport {

// Runs frames of `deltaSeconds` on the manual clock until `done` holds; between frames it waits on the
// running web transfers' sockets (up to 20 ms of real time) instead of sleeping, so work that waits on a
// real server advances as soon as the server answers. Gives up (false) after `maxFrames` frames or ten
// seconds of real time, so a broken exchange fails the test instead of hanging it.
inline bool RunFramesUntil(Engine::EngineRuntime& runtime, const std::function<bool()>& done,
                           double deltaSeconds = 0.0, int maxFrames = 100000) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; !done(); ++frame) {
        if (frame >= maxFrames || std::chrono::steady_clock::now() - start > std::chrono::seconds(10))
            return false;
        Engine::Web::WebTransfers::WaitForActivity(20);
        runtime.RunFrames(1, deltaSeconds);
    }
    return true;
}

} // namespace TestSupport

/*
 * Holds the one haptics state and arranges for its reset when the current runtime shuts down.
 */
#include "engine/haptics/HapticsState.h"

#include "engine/core/EngineRuntime.h"

namespace Engine::HapticsDetail {

HapticsState& State() {
    static HapticsState state;
    static bool resetRegistered = false;
    if (!resetRegistered && EngineRuntime::Current() != nullptr) {
        resetRegistered = true;
        // resetRegistered is still true when State() runs in here, so it does not register again;
        // clearing it afterwards lets the next runtime do so.
        EngineRuntime::AtShutdown([] {
            State() = HapticsState{};
            resetRegistered = false;
        });
    }
    return state;
}

} // namespace Engine::HapticsDetail

#pragma once

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <memory>

namespace Engine::Sdk {

// The one instance of a stand-in for the running engine. Like a native SDK it outlives application
// reloads (scenes and containers come and go, its state stays); it is dropped when the runtime ends,
// so every test starts from a fresh SDK. Throws InvalidOperationException without a running engine.
// A stand-in with an EndOfRuntime() member has it called first, while it can still be reached, so it can
// end the work that waits on it (the frame loop will not run again to end it).
template <class T>
T& RuntimeInstance() {
    static std::unique_ptr<T> slot;
    if (!slot) {
        if (EngineRuntime::Current() == nullptr)
            throw InvalidOperationException("The SDK stand-ins need a running engine.");
        slot = std::make_unique<T>();
        EngineRuntime::AtShutdown([] {
            if constexpr (requires(T& instance) { instance.EndOfRuntime(); })
                slot->EndOfRuntime();
            slot.reset();
        });
    }
    return *slot;
}

} // namespace Engine::Sdk

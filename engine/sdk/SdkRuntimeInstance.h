#pragma once

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <memory>

namespace Engine::Sdk {

// The one instance of a stand-in for the running engine. Like a native SDK it outlives application
// reloads (scenes and containers come and go, its state stays); it is dropped when the runtime ends,
// so every test starts from a fresh SDK. Throws InvalidOperationException without a running engine.
template <class T>
T& RuntimeInstance() {
    static std::unique_ptr<T> slot;
    if (!slot) {
        if (EngineRuntime::Current() == nullptr)
            throw InvalidOperationException("The SDK stand-ins need a running engine.");
        slot = std::make_unique<T>();
        EngineRuntime::AtShutdown([] { slot.reset(); });
    }
    return *slot;
}

} // namespace Engine::Sdk

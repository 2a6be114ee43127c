/*
 * Keeps the three module states in one static array indexed by the enum value. State and SetState
 * both go through IndexOf, which rejects values outside the array, and SetState also registers the
 * reset at runtime shutdown.
 */
#include "engine/sdk/PerformanceMonitor.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <array>
#include <string>

namespace Engine::Sdk {

namespace {

struct MonitorState {
    std::array<ModuleState, 3> modules{ModuleState::Full, ModuleState::Full, ModuleState::Full};
    bool resetRegistered = false;
};

MonitorState& Monitor() {
    static MonitorState state;
    return state;
}

std::size_t IndexOf(PerformanceModule module) {
    // The unsigned cast turns a negative value into a huge one, so the single upper check catches
    // both ends: 2 passes, 3 and -1 throw.
    const auto index = static_cast<std::size_t>(module);
    if (index >= Monitor().modules.size())
        throw ArgumentOutOfRangeException("module", "No monitor module " + std::to_string(index) + ".");
    return index;
}

} // namespace

ModuleState PerformanceMonitor::State(PerformanceModule module) {
    return Monitor().modules[IndexOf(module)];
}

void PerformanceMonitor::SetState(PerformanceModule module, ModuleState state) {
    // Both arguments are checked before anything is written, so a throwing call changes no state.
    const std::size_t index = IndexOf(module);
    const int value = static_cast<int>(state);
    if (value < static_cast<int>(ModuleState::Full) || value > static_cast<int>(ModuleState::Off))
        throw ArgumentOutOfRangeException("state", "No module state " + std::to_string(value) + ".");
    MonitorState& monitor = Monitor();
    monitor.modules[index] = state;
    if (!monitor.resetRegistered && EngineRuntime::Current() != nullptr) {
        monitor.resetRegistered = true;
        // The fresh state has resetRegistered false, which lets a later runtime register again.
        EngineRuntime::AtShutdown([] { Monitor() = MonitorState(); });
    }
}

} // namespace Engine::Sdk

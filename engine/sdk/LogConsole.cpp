/*
 * Holds the popup switch in one static state and, from the first SetPopupEnabled made while a
 * runtime exists, registers a shutdown hook that restores the default.
 */
#include "engine/sdk/LogConsole.h"

#include "engine/core/EngineRuntime.h"

namespace Engine::Sdk {

namespace {

struct LogConsoleState {
    bool popupEnabled = true;
    bool resetRegistered = false;
};

LogConsoleState& State() {
    static LogConsoleState state;
    return state;
}

} // namespace

bool LogConsole::IsPopupEnabled() {
    return State().popupEnabled;
}

void LogConsole::SetPopupEnabled(bool enabled) {
    LogConsoleState& state = State();
    state.popupEnabled = enabled;
    if (!state.resetRegistered && EngineRuntime::Current() != nullptr) {
        state.resetRegistered = true;
        // Assigning a fresh state also clears resetRegistered, so the next runtime can register
        // its own hook.
        EngineRuntime::AtShutdown([] { State() = LogConsoleState(); });
    }
}

} // namespace Engine::Sdk

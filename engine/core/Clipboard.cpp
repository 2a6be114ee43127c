/*
 * Keeps the clipboard text in one function-local static that is emptied at runtime shutdown.
 */
#include "engine/core/Clipboard.h"

#include "engine/core/EngineRuntime.h"

namespace Engine {

namespace {

struct ClipboardState {
    std::string text;
    bool resetRegistered = false;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

} // namespace

const std::string& Clipboard::text() {
    return State().text;
}

void Clipboard::SetText(std::string text) {
    ClipboardState& state = State();
    state.text = std::move(text);
    if (!state.resetRegistered && EngineRuntime::Current() != nullptr) {
        state.resetRegistered = true;
        // Replacing the whole struct also clears resetRegistered, so the first SetText under a
        // later runtime registers the reset again.
        EngineRuntime::AtShutdown([] { State() = ClipboardState(); });
    }
}

} // namespace Engine

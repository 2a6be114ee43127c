#pragma once

// Engine::Sdk::LogConsole: the stand-in for the in-game log console overlay (a third-party component on
// a phone build). The console's only setting the game touches is its popup: the small floating log
// button that opens the full console. The popup is enabled by default; the switch belongs to the
// running EngineRuntime and is back to enabled when that runtime ends. Main thread only.

namespace Engine::Sdk {

class LogConsole {
public:
    static bool IsPopupEnabled();
    static void SetPopupEnabled(bool enabled);
};

} // namespace Engine::Sdk

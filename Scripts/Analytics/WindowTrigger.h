#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Analytics {

// What opened or closed a window, written into the window events by name.
enum class WindowTrigger : std::int32_t {
    OpenButton = 0,
    CloseButton = 1,
    TapOutOfWindow = 2,
    Auto = 3,
};

constexpr std::string_view WindowTriggerName(WindowTrigger trigger) {
    switch (trigger) {
    case WindowTrigger::OpenButton: return "OpenButton";
    case WindowTrigger::CloseButton: return "CloseButton";
    case WindowTrigger::TapOutOfWindow: return "TapOutOfWindow";
    case WindowTrigger::Auto: return "Auto";
    }
    return {};
}

} // namespace Game::Analytics

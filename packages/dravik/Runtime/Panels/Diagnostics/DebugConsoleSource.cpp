/*
 * Bridges UI bindings to the log console SDK's popup switch, keeping no copy of its own, so a read
 * reports what the SDK holds at that moment.
 */
#include "packages/dravik/Runtime/Panels/Diagnostics/DebugConsoleSource.h"

#include "engine/sdk/LogConsole.h"

namespace Kelmora::Dravik::Panels::Diagnostics {

bool DebugConsoleSource::IsPopupEnabled() {
    return Engine::Sdk::LogConsole::IsPopupEnabled();
}

void DebugConsoleSource::SetIsPopupEnabled(bool enabled) {
    Engine::Sdk::LogConsole::SetPopupEnabled(enabled);
    // Comes after the SDK write, so a binding refreshed by it reads the new value.
    NotifyPropertyChanged();
}

std::optional<Engine::UIElements::BindingValue> DebugConsoleSource::GetProperty(std::string_view path) const {
    if (path == "IsPopupEnabled")
        return Engine::UIElements::BindingValue(IsPopupEnabled());
    return std::nullopt;
}

bool DebugConsoleSource::SetProperty(std::string_view path, const Engine::UIElements::BindingValue& value) {
    // Testing the held type here keeps the std::get below from throwing.
    if (path != "IsPopupEnabled" || !std::holds_alternative<bool>(value))
        return false;
    SetIsPopupEnabled(std::get<bool>(value));
    return true;
}

} // namespace Kelmora::Dravik::Panels::Diagnostics

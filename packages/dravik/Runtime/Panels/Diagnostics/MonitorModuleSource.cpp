/*
 * Adapts a getter and setter pair to the binding system, carrying the module state as an int and
 * turning it back into the enum only after checks.
 */
#include "packages/dravik/Runtime/Panels/Diagnostics/MonitorModuleSource.h"

namespace Kelmora::Dravik::Panels::Diagnostics {

void MonitorModuleSource::SetState(Engine::Sdk::ModuleState state) {
    setter(state);
    NotifyPropertyChanged();
}

std::optional<Engine::UIElements::BindingValue> MonitorModuleSource::GetProperty(std::string_view path) const {
    if (path == "State")
        return Engine::UIElements::BindingValue(static_cast<int>(State()));
    return std::nullopt;
}

bool MonitorModuleSource::SetProperty(std::string_view path, const Engine::UIElements::BindingValue& value) {
    if (path != "State" || !std::holds_alternative<int>(value))
        return false;
    const int state = std::get<int>(value);
    // Relies on Full being the lowest enumerator and Off the highest; a new state outside that
    // span would be refused here. Equal bounds pass.
    if (state < static_cast<int>(Engine::Sdk::ModuleState::Full) || state > static_cast<int>(Engine::Sdk::ModuleState::Off))
        return false;
    SetState(static_cast<Engine::Sdk::ModuleState>(state));
    return true;
}

} // namespace Kelmora::Dravik::Panels::Diagnostics

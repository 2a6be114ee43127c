/*
 * Connects two elements of a console panel to the haptics library: a button that loads its
 * debugger and a toggle bound to its global switch. The panel keeps no copy of the switch; the
 * nested source reads and writes the library directly. Enable wires both elements and needs both
 * to be in the view.
 */
#include "Scripts/Haptics/HapticPanelController.h"

#include "engine/uidoc/Button.h"
#include "engine/uidoc/Toggle.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"
#include "packages/haptics/Runtime/Scripts/HapticManager.h"

namespace Game::Haptics {

using namespace Engine::UIElements;
using Kelmora::Dravik::ElementLookup;
using Kelmora::Haptics::HapticManager;

bool HapticPanelController::HapticSource::IsHapticEnabled() {
    return HapticManager::HapticsEnabled();
}

void HapticPanelController::HapticSource::SetIsHapticEnabled(bool enabled) {
    HapticManager::SetHapticsEnabled(enabled);
    // Must come after the write, so that a reader answering the notice gets the new value.
    NotifyPropertyChanged();
}

std::optional<BindingValue> HapticPanelController::HapticSource::GetProperty(std::string_view path) const {
    if (path == "IsHapticEnabled")
        return BindingValue(IsHapticEnabled());
    return std::nullopt;
}

bool HapticPanelController::HapticSource::SetProperty(std::string_view path, const BindingValue& value) {
    // An unknown path or a value that is not a bool is refused, and the switch stays as it was.
    if (path != "IsHapticEnabled" || !std::holds_alternative<bool>(value))
        return false;
    SetIsHapticEnabled(std::get<bool>(value));
    return true;
}

HapticPanelController::HapticPanelController(std::shared_ptr<VisualElement> view, Kelmora::Dravik::IDravik* console)
    : view(std::move(view)), console(console) {}

void HapticPanelController::Enable() {
    debuggerButton = ElementLookup::Require<Button>(*view, "haptic-debugger").clicked().Subscribe([this] {
        HapticManager::LoadDebugger();
        if (console != nullptr)
            console->CloseConsole();
    });
    DataBinding binding;
    binding.dataSource = source;
    binding.dataSourcePath = "IsHapticEnabled";
    ElementLookup::Require<Toggle>(*view, "haptic-enabled").SetBinding("value", std::move(binding));
}

} // namespace Game::Haptics

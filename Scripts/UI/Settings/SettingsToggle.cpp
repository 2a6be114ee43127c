/*
 * Tints a label with one of two colours; SetState is reached by name from a toggle's value event,
 * or directly from SettingsPlayscreenWindow.
 */
#include "Scripts/UI/Settings/SettingsToggle.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::UI::Settings {

void SettingsToggle::Describe(Engine::TypeDescription<SettingsToggle>& type) {
    type.Field("text", &SettingsToggle::text)
        .Field("enabledColor", &SettingsToggle::enabledColor)
        .Field("disabledColor", &SettingsToggle::disabledColor);
}

void SettingsToggle::RegisterPersistentMethods() {
    Engine::UI::PersistentMethods::Register<SettingsToggle>("SetState", &SettingsToggle::SetState);
}

void SettingsToggle::SetState(bool isEnabled) {
    // Without a label nothing happens. Both colours default to white, so the states look alike
    // until the asset sets them.
    if (Engine::UI::TextLabel* label = text.Get())
        label->SetColor(isEnabled ? enabledColor : disabledColor);
}

} // namespace Game::UI::Settings

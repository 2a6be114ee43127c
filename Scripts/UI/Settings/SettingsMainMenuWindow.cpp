/*
 * Describes the main menu's settings window by naming SettingsPlayscreenWindow as its base, adding
 * no fields.
 */
#include "Scripts/UI/Settings/SettingsMainMenuWindow.h"

#include "engine/assets/TypeDescription.h"

namespace Game::UI::Settings {

void SettingsMainMenuWindow::Describe(Engine::TypeDescription<SettingsMainMenuWindow>& type) {
    type.Base<SettingsPlayscreenWindow>();
}

} // namespace Game::UI::Settings

#pragma once

#include "Scripts/UI/Settings/SettingsPlayscreenWindow.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Game::UI::Settings {

// The settings window of the main menu: the in-round one under its own name (which analytics reports),
// opened without a round.
class SettingsMainMenuWindow final : public SettingsPlayscreenWindow {
public:
    static void Describe(Engine::TypeDescription<SettingsMainMenuWindow>& type);
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::SettingsMainMenuWindow, "Game.UI.Settings.SettingsMainMenuWindow")

/*
 * Declares the component that turns a button press into a request for the main menu's settings
 * window, using a window manager supplied by injection.
 */
#pragma once

#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

namespace Game::UI::Settings {

// The main menu's settings button: "OpenWindow" queues the menu's settings window (main, priority 0).
class SettingsMainMenuButton : public Engine::MonoBehaviour, public Engine::DI::Injectable<SettingsMainMenuButton> {
public:
    static void Describe(Engine::TypeDescription<SettingsMainMenuButton>& type);
    static void RegisterPersistentMethods();

    // Must run before the first press; until then the reference is unset and OpenWindow does
    // nothing.
    void Construct(Kelmora::UI::WindowsSystem::WindowManager* windowManager);

    void OpenWindow();

private:
    // Does not own the manager, so OpenWindow checks it at each press.
    Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> windowManager;
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::SettingsMainMenuButton, "Game.UI.Settings.SettingsMainMenuButton")

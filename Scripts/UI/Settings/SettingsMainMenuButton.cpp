/*
 * Opens the main menu's settings window through the injected window manager.
 */
#include "Scripts/UI/Settings/SettingsMainMenuButton.h"

#include "Scripts/UI/Settings/SettingsMainMenuWindow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::UI::Settings {

// Empty because the component has no editor fields; windowManager comes from Construct.
void SettingsMainMenuButton::Describe(Engine::TypeDescription<SettingsMainMenuButton>&) {}

void SettingsMainMenuButton::RegisterPersistentMethods() {
    // Buttons reach the method by this text, so changing the string breaks their link while
    // renaming the C++ method does not.
    Engine::UI::PersistentMethods::Register<SettingsMainMenuButton>("OpenWindow", &SettingsMainMenuButton::OpenWindow);
}

void SettingsMainMenuButton::Construct(Kelmora::UI::WindowsSystem::WindowManager* manager) {
    windowManager = manager;
}

void SettingsMainMenuButton::OpenWindow() {
    // Without a manager a press does nothing. The default Data carries no round controller, and
    // the returned result is dropped.
    if (Kelmora::UI::WindowsSystem::WindowManager* manager = windowManager.Get())
        static_cast<void>(manager->OpenSubwindow<SettingsMainMenuWindow>(SettingsMainMenuWindow::Data(), 0));
}

} // namespace Game::UI::Settings

/*
 * Makes the module's interface types known to the engine in one call: the UI package's types, then
 * the components and windows, then the methods that buttons call by name. A new component needs an
 * entry in one of the Register lists, and also its own RegisterPersistentMethods call if buttons
 * are to reach its methods.
 */
#include "Scripts/UI/RegisterUITypes.h"

#include "Scripts/UI/Billboard.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "Scripts/UI/FormattedText.h"
#include "Scripts/UI/GoAnnouncer.h"
#include "Scripts/UI/Settings/ApplicationVersionWidget.h"
#include "Scripts/UI/Settings/LeaveWindow.h"
#include "Scripts/UI/Settings/SettingsMainMenuButton.h"
#include "Scripts/UI/Settings/SettingsMainMenuWindow.h"
#include "Scripts/UI/Settings/SettingsPlayscreenButton.h"
#include "Scripts/UI/Settings/SettingsPlayscreenWindow.h"
#include "Scripts/UI/Settings/SettingsToggle.h"

#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::UI {

void RegisterUITypes() {
    // EndRoundWindow and LeaveWindow name the package's BaseWindow as their base in Describe, so
    // the package's types go in first.
    Kelmora::UI::UiTypes::Register();
    Engine::TypeRegistry::Register<Billboard, GoAnnouncer, EndRoundWindow, FormattedText, Settings::SettingsToggle>();
    Engine::TypeRegistry::Register<Settings::LeaveWindow, Settings::SettingsPlayscreenWindow,
                                   Settings::SettingsMainMenuWindow, Settings::SettingsMainMenuButton,
                                   Settings::SettingsPlayscreenButton, Settings::ApplicationVersionWidget>();
    Settings::ApplicationVersionWidget::RegisterPersistentMethods();
    Settings::SettingsToggle::RegisterPersistentMethods();
    Settings::LeaveWindow::RegisterPersistentMethods();
    // SettingsMainMenuWindow derives from this class and declares no button methods of its own, so
    // it has no call in this list.
    Settings::SettingsPlayscreenWindow::RegisterPersistentMethods();
    Settings::SettingsMainMenuButton::RegisterPersistentMethods();
    Settings::SettingsPlayscreenButton::RegisterPersistentMethods();
}

} // namespace Game::UI

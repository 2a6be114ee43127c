#include "Scripts/UI/RegisterUITypes.h"

#include "Scripts/UI/Billboard.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "Scripts/UI/FormattedText.h"
#include "Scripts/UI/GoAnnouncer.h"
#include "Scripts/UI/Settings/SettingsToggle.h"

#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::UI {

void RegisterUITypes() {
    Kelmora::UI::UiTypes::Register();
    Engine::TypeRegistry::Register<Billboard, GoAnnouncer, EndRoundWindow, FormattedText, Settings::SettingsToggle>();
    Settings::SettingsToggle::RegisterPersistentMethods();
}

} // namespace Game::UI

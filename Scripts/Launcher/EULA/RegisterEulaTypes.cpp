/*
 * Registers the UI package's types first, then the terms window, its panel and the addresses
 * asset, and last the button methods of the window and the panel.
 */
#include "Scripts/Launcher/EULA/RegisterEulaTypes.h"

#include "Scripts/Launcher/EULA/EULAPanel.h"
#include "Scripts/Launcher/EULA/EULAWindow.h"
#include "Scripts/Launcher/EULA/EulaURLs.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

namespace Game::Launcher::EULA {

void RegisterEulaTypes() {
    Kelmora::UI::UiTypes::Register();
    Engine::TypeRegistry::Register<EULAWindow, EULAPanel, EulaURLs>();
    EULAWindow::RegisterPersistentMethods();
    EULAPanel::RegisterPersistentMethods();
}

} // namespace Game::Launcher::EULA

/*
 * Registers the shared UI types first, then this module's two components, and last the window's
 * "Reload" method, so that scene and template data can refer to them by name.
 */
#include "Scripts/Connection/RegisterConnectionTypes.h"

#include "Scripts/Connection/ConnectionErrorWindow.h"
#include "Scripts/Connection/UnstableConnectionIndicator.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

namespace Game::Connection {

void RegisterConnectionTypes() {
    Kelmora::UI::UiTypes::Register();
    Engine::TypeRegistry::Register<ConnectionErrorWindow, UnstableConnectionIndicator>();
    ConnectionErrorWindow::RegisterPersistentMethods();
}

} // namespace Game::Connection

#include "apps/arena/ArenaTypes.h"

#include "apps/arena/Heartbeat.h"
#include "apps/arena/Spinner.h"
#include "apps/arena/WindowsInstaller.h"
#include "engine/assets/TypeRegistry.h"
#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

namespace Arena {

void RegisterArenaTypes() {
    Kelmora::UI::UiTypes::Register();
    Engine::TypeRegistry::Register<Spinner, Heartbeat, WindowsInstaller>();
}

} // namespace Arena

#include "apps/arena/ArenaTypes.h"

#include "apps/arena/Heartbeat.h"
#include "apps/arena/Spinner.h"
#include "engine/assets/TypeRegistry.h"

namespace Arena {

void RegisterArenaTypes() {
    Engine::TypeRegistry::Register<Spinner, Heartbeat>();
}

} // namespace Arena

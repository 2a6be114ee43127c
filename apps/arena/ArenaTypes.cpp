#include "apps/arena/ArenaTypes.h"

#include "apps/arena/Heartbeat.h"
#include "apps/arena/Spinner.h"
#include "Scripts/Settings/SettingsInstaller.h"

#include "packages/data-storage/Runtime/DataStorageTypes.h"
#include "packages/obek/Runtime/RegisterObekTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace Arena {

void RegisterArenaTypes() {
    Kelmora::DataStorage::DataStorageTypes::Register();
    Kelmora::AudioModule::RegisterObekTypes();
    Engine::TypeRegistry::Register<Game::Settings::SettingsInstaller, Spinner, Heartbeat>();
}

} // namespace Arena

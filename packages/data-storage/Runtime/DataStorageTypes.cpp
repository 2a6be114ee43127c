/*
 * Registers both types in one call, since the installer's "settings" field refers to an asset of
 * the other type.
 */
#include "packages/data-storage/Runtime/DataStorageTypes.h"

#include "packages/data-storage/Runtime/DataStorageMonoInstaller.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"

#include "engine/assets/TypeRegistry.h"

namespace Kelmora::DataStorage {

void DataStorageTypes::Register() {
    Engine::TypeRegistry::Register<Versioning::DataVersionSettings, DataStorageMonoInstaller>();
}

} // namespace Kelmora::DataStorage

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Kelmora::DataStorage {

// Binds the chunk store and data versioning; the container must already bind the
// Versioning::DataVersionSettings asset (DataStorageMonoInstaller does).
//
//   IDataStorage            single, resolved from a child container holding the persistent data folder,
//                           the DataStorage and a FileStoragePersistence over "<persistent data>/Storage"
//                           with the extension "json" (the folder is created when the store is built)
//   JsonSerializerSettings  single: the store's settings (DataStorage::CreateSerializerSettings)
//   IDataVersionPatcher     single DataVersionPatcher
//   DataVersionString       transient, parsed from the settings' data version at every request
//   IDataVersionController  single DataVersionController
class DataStorageInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override;
};

} // namespace Kelmora::DataStorage

ENGINE_TYPE_NAME(Kelmora::DataStorage::DataStorageInstaller, "Kelmora.DataStorage.DataStorageInstaller")

/*
 * Supplies the settings asset from the scene to the container, then runs the plain installer that
 * depends on it.
 */
#include "packages/data-storage/Runtime/DataStorageMonoInstaller.h"

#include "packages/data-storage/Runtime/DataStorageInstaller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

namespace Kelmora::DataStorage {

void DataStorageMonoInstaller::Describe(Engine::TypeDescription<DataStorageMonoInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>().Field("settings", &DataStorageMonoInstaller::settings);
}

void DataStorageMonoInstaller::InstallBindings() {
    if (!settings) {
        throw Engine::InvalidOperationException(
            "DataStorageMonoInstaller needs its DataVersionSettings asset (field \"settings\").");
    }
    // CreateDataVersion in DataStorageInstaller resolves this binding, so it is made before that
    // installer runs; the null check above keeps an empty pointer from being bound.
    Container().Bind<Versioning::DataVersionSettings>().FromInstance(settings).AsSingle();
    Container().Install<DataStorageInstaller>();
}

} // namespace Kelmora::DataStorage

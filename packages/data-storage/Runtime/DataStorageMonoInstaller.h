#pragma once

#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

#include <memory>

namespace Kelmora::DataStorage {

// The scene installer of the chunk store: binds its DataVersionSettings asset (field "settings") as a
// single instance, then installs DataStorageInstaller into the same container. A missing asset is an
// InvalidOperationException when the scene's context is built.
class DataStorageMonoInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<DataStorageMonoInstaller>& type);

    void InstallBindings() override;

    const std::shared_ptr<Versioning::DataVersionSettings>& Settings() const noexcept { return settings; }
    void SetSettings(std::shared_ptr<Versioning::DataVersionSettings> value) { settings = std::move(value); }

private:
    std::shared_ptr<Versioning::DataVersionSettings> settings;
};

} // namespace Kelmora::DataStorage

ENGINE_TYPE_NAME(Kelmora::DataStorage::DataStorageMonoInstaller,
                 "Kelmora.DataStorage.DataStorageMonoInstaller")

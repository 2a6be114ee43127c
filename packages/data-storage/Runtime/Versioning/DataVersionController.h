#pragma once

#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionController.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Kelmora::DataStorage::Versioning {

// Compares the "data-version" chunk with the configured version. CommitDataVersion only caches the
// chunk, so the version reaches a file only when the whole cache is written (SaveAll) or a snapshot holding
// it is applied; until then a later run finds no stored version and HasVersionUpdate stays false.
class DataVersionController : public IDataVersionController {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IDataStorage>, std::shared_ptr<DataVersionSettings>>;

    DataVersionController(std::shared_ptr<IDataStorage> dataStorage,
                          std::shared_ptr<DataVersionSettings> versionSettings);

    bool HasVersionUpdate() override;
    void CommitDataVersion() override;

private:
    std::shared_ptr<IDataStorage> dataStorage;
    std::shared_ptr<DataVersionSettings> versionSettings;
};

} // namespace Kelmora::DataStorage::Versioning

ENGINE_TYPE_NAME(Kelmora::DataStorage::Versioning::DataVersionController,
                 "Kelmora.DataStorage.Versioning.DataVersionController")

/*
 * Tells whether a stored data version differs from the configured one and puts the configured one
 * in the storage cache on commit.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionController.h"

#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::DataStorage::Versioning {

DataVersionController::DataVersionController(std::shared_ptr<IDataStorage> dataStorage,
                                             std::shared_ptr<DataVersionSettings> versionSettings)
    : dataStorage(std::move(dataStorage)), versionSettings(std::move(versionSettings)) {
    // The member is tested through this->, because the parameter of the same name has been moved
    // from by now.
    if (!this->dataStorage) {
        throw Engine::ArgumentNullException("dataStorage");
    }
    if (!this->versionSettings) {
        throw Engine::ArgumentNullException("versionSettings");
    }
}

bool DataVersionController::HasVersionUpdate() {
    const std::string key(DataVersionChunk::Key);
    if (!dataStorage->HasChunk(key)) {
        return false;
    }
    const auto chunk = dataStorage->LoadChunk<DataVersionChunk>(key);
    // Compares an optional with a plain text: a chunk whose text is absent equals no string, not
    // even an empty one, so it counts as an update.
    return chunk->DataVersion() != versionSettings->DataVersion();
}

void DataVersionController::CommitDataVersion() {
    dataStorage->CacheChunk(std::make_shared<DataVersionChunk>(versionSettings->DataVersion()));
}

} // namespace Kelmora::DataStorage::Versioning

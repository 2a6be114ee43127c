#pragma once

#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

#include "engine/core/TypeName.h"

namespace Kelmora::DataStorage {
class Snapshot;
}

namespace Kelmora::DataStorage::Versioning {

class IDataVersionPatcher {
public:
    virtual ~IDataVersionPatcher() = default;

    // Whether the snapshot's data version is below the configured one; `dataVersion` receives the
    // snapshot's version. A newer snapshot is a DataVersionException.
    virtual bool IsPatchRequired(const Snapshot& snapshot, DataVersionString& dataVersion) = 0;
    // Migrates the snapshot to the configured version.
    virtual void Patch(Snapshot& snapshot) = 0;
};

} // namespace Kelmora::DataStorage::Versioning

ENGINE_TYPE_NAME(Kelmora::DataStorage::Versioning::IDataVersionPatcher,
                 "Kelmora.DataStorage.Versioning.IDataVersionPatcher")

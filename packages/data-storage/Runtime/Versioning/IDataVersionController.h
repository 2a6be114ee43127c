#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::DataStorage::Versioning {

class IDataVersionController {
public:
    virtual ~IDataVersionController() = default;

    // Whether the store holds a data version chunk whose text differs from the configured one.
    virtual bool HasVersionUpdate() = 0;
    // Puts the configured version in the store's cache; writes no file.
    virtual void CommitDataVersion() = 0;
};

} // namespace Kelmora::DataStorage::Versioning

ENGINE_TYPE_NAME(Kelmora::DataStorage::Versioning::IDataVersionController,
                 "Kelmora.DataStorage.Versioning.IDataVersionController")

#pragma once

#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

#include <cstdint>

namespace Kelmora::DataStorage {
class Snapshot;
}

namespace Kelmora::DataStorage::Versioning {

// One migration step of a snapshot, from the major version FromDataVersion() up to ToDataVersion().
class BasePatch {
public:
    virtual ~BasePatch() = default;

    virtual std::int32_t FromDataVersion() const = 0;
    virtual std::int32_t ToDataVersion() const = 0;
    // Calls ApplyRcPatch(snapshot, -1).
    virtual void ApplyFullPatch(Snapshot& snapshot);
    // Does nothing.
    virtual void ApplyRcPatch(Snapshot& snapshot, std::int32_t rcVersion);

    // A release-candidate patch (ApplyRcPatch with the current RC) when the target is a release candidate of
    // this patch's ToDataVersion(); otherwise the full patch.
    void Patch(Snapshot& snapshot, const DataVersionString& currentDataVersion,
               const DataVersionString& targetDataVersion);

protected:
    BasePatch() = default;
};

} // namespace Kelmora::DataStorage::Versioning

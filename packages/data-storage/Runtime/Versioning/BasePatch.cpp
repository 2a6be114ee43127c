#include "packages/data-storage/Runtime/Versioning/BasePatch.h"

namespace Kelmora::DataStorage::Versioning {

void BasePatch::ApplyFullPatch(Snapshot& snapshot) {
    ApplyRcPatch(snapshot, DataVersionString::undefined);
}

void BasePatch::ApplyRcPatch(Snapshot&, std::int32_t) {}

void BasePatch::Patch(Snapshot& snapshot, const DataVersionString& currentDataVersion,
                      const DataVersionString& targetDataVersion) {
    if (targetDataVersion.Major() == ToDataVersion() && targetDataVersion.IsRC()) {
        ApplyRcPatch(snapshot, currentDataVersion.RC());
    } else {
        ApplyFullPatch(snapshot);
    }
}

} // namespace Kelmora::DataStorage::Versioning

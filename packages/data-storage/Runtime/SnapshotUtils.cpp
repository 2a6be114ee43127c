#include "packages/data-storage/Runtime/SnapshotUtils.h"

namespace Kelmora::DataStorage {

Snapshot SnapshotUtils::ToSnapshot(const std::vector<Snapshot::Entry>& entries,
                                   const Serialization::JsonSerializerSettings& settings) {
    Snapshot snapshot = Snapshot::Create(settings);
    for (const Snapshot::Entry& entry : entries) {
        snapshot.Add(entry.key, entry.value);
    }
    return snapshot;
}

} // namespace Kelmora::DataStorage

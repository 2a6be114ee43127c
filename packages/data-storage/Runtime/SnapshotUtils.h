#pragma once

#include "packages/data-storage/Runtime/Snapshot.h"

#include <vector>

namespace Kelmora::DataStorage {

class SnapshotUtils {
public:
    SnapshotUtils() = delete;

    // A snapshot holding every entry in order; a repeated key is an ArgumentException.
    static Snapshot ToSnapshot(const std::vector<Snapshot::Entry>& entries,
                               const Serialization::JsonSerializerSettings& settings);
};

} // namespace Kelmora::DataStorage

#pragma once

namespace Kelmora::DataStorage::Serialization {

enum class NullValueHandling {
    // Null members are written as null; a null read into a member that cannot hold it is an error.
    Include,
    // Null members are left out when writing, and JSON nulls are skipped (as if absent) when reading.
    Ignore,
};

} // namespace Kelmora::DataStorage::Serialization

#pragma once

#include "packages/data-storage/Runtime/Serialization/ErrorContext.h"
#include "packages/data-storage/Runtime/Serialization/NullValueHandling.h"

#include "engine/core/TypeName.h"

#include <functional>

namespace Kelmora::DataStorage {
class DataChunk;
}

namespace Kelmora::DataStorage::Serialization {

// How chunks and snapshots turn into JSON and back. The serializer never writes type names, and a member
// read from JSON always replaces the member's previous value (objects and lists are never merged).
struct JsonSerializerSettings {
    using ErrorHandler = std::function<void(const DataChunk* currentObject, ErrorContext& context)>;

    NullValueHandling nullValueHandling = NullValueHandling::Include;
    // Called when a member of a chunk cannot be read or written; `currentObject` is the chunk. Marking the
    // context handled skips the member; otherwise the failure goes on to the caller. Empty: never handled.
    ErrorHandler error;
};

} // namespace Kelmora::DataStorage::Serialization

ENGINE_TYPE_NAME(Kelmora::DataStorage::Serialization::JsonSerializerSettings,
                 "Kelmora.DataStorage.Serialization.JsonSerializerSettings")

/*
 * By default no member error is ignored; chunk types may override this.
 */
#include "packages/data-storage/Runtime/DataChunk.h"

namespace Kelmora::DataStorage {

bool DataChunk::HandleSerializationError(const Serialization::ErrorContext&) const {
    return false;
}

} // namespace Kelmora::DataStorage

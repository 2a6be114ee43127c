/*
 * Keeps one member name for both directions, so the text WriteJson stores is the one ReadJson
 * looks up; a name changed on one side alone would orphan existing saves.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"

#include "packages/data-storage/Runtime/Serialization/JsonMemberReader.h"
#include "packages/data-storage/Runtime/Serialization/JsonMemberWriter.h"

namespace Kelmora::DataStorage::Versioning {

void DataVersionChunk::WriteJson(Serialization::JsonMemberWriter& writer) const {
    writer.Write("dataVersion", dataVersion);
}

void DataVersionChunk::ReadJson(Serialization::JsonMemberReader& reader) {
    reader.Read("dataVersion", dataVersion);
}

} // namespace Kelmora::DataStorage::Versioning

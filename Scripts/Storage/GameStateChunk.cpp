/*
 * Maps the chunk's two blocks to named JSON members, one method for each direction.
 */
#include "Scripts/Storage/GameStateChunk.h"

#include "packages/data-storage/Runtime/Serialization/JsonMemberReader.h"
#include "packages/data-storage/Runtime/Serialization/JsonMemberWriter.h"

namespace Game::Storage {

void GameStateChunk::WriteJson(Kelmora::DataStorage::Serialization::JsonMemberWriter& writer) const {
    writer.Write("privacyPolicy", privacyPolicyState);
    writer.Write("settings", settingsState);
}

// The names must match those in WriteJson, or a saved block would not be found when read back.
void GameStateChunk::ReadJson(Kelmora::DataStorage::Serialization::JsonMemberReader& reader) {
    reader.Read("privacyPolicy", privacyPolicyState);
    reader.Read("settings", settingsState);
}

} // namespace Game::Storage

#pragma once

#include "engine/core/TypeName.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::DataStorage {

// The file layer under the chunk store: chunk texts by key.
class IDataPersistence {
public:
    // Chunk texts by key, in key order.
    using ChunkMap = std::map<std::string, std::string>;
    // A folder's name ("" for the top folder) and the chunks directly in it.
    using ChunkFolder = std::pair<std::string, ChunkMap>;

    virtual ~IDataPersistence() = default;

    virtual bool ChunkExists(const std::string& key) = 0;
    virtual void CreateChunk(const std::string& key, const std::string& text) = 0;
    virtual void SaveChunk(const std::string& key, const std::string& text) = 0;
    virtual std::string LoadChunk(const std::string& key) = 0;
    // The top folder's chunks first, then each direct sub-folder's.
    virtual std::vector<ChunkFolder> GetChunks() = 0;
    virtual void SetChunks(const ChunkMap& chunks) = 0;
    virtual void ClearChunks() = 0;
    // Whether the chunks of `keys` could all be created, one after the other, once the chunks are
    // cleared: ArgumentException naming the first key that could not (a name too long for the file
    // system, a file and a folder of one name, a name the writer's temporary files take). Touches nothing.
    virtual void CheckFreshChunks(const std::vector<std::string>& keys) const = 0;
};

} // namespace Kelmora::DataStorage

ENGINE_TYPE_NAME(Kelmora::DataStorage::IDataPersistence, "Kelmora.DataStorage.IDataPersistence")

#pragma once

#include "packages/data-storage/Runtime/IDataPersistence.h"
#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/data-storage/Runtime/Serialization/JsonSerializer.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelmora::DataStorage {

// The chunk store: a cache of chunk objects by key over a file layer, plus snapshots of all chunk files.
//
// Snapshot JSON: each chunk file directly in the store's folder is a member named by its key holding the
// chunk's JSON object; each direct sub-folder is a member named by the folder holding
// {"isDirectory": true, <key>: <chunk object>, ...}. Deeper folders and files with another extension are
// left out.
//
// A snapshot may come from outside (a backend reply), so ApplySnapshot checks every member before it
// deletes anything: each name must be a plain file or folder name (ChunkKeyRule) whose files the file
// layer can create side by side (IDataPersistence::CheckFreshChunks), each member of a folder must be an
// object, and every chunk text is prepared first. A bad snapshot is an ArgumentException or
// JsonException that leaves the files and the cache as they were. Snapshot texts nesting deeper than
// JsonNesting::MaxDepth are refused when parsed.
//
// An empty chunk file (what a snapshot's null writes) is a null member in the snapshot taken afterwards.
class DataStorage : public IDataStorage {
public:
    static constexpr std::string_view isDirectoryFlag = "isDirectory";

    using Inject =
        Engine::DI::Inject<std::shared_ptr<IDataPersistence>, Serialization::JsonSerializerSettings>;

    DataStorage(std::shared_ptr<IDataPersistence> persistence,
                Serialization::JsonSerializerSettings serializerSettings);

    // The store's JSON settings: null members left out when writing and skipped when reading, and an error
    // met in a chunk's member handled exactly when that chunk's HandleSerializationError accepts it.
    static Serialization::JsonSerializerSettings CreateSerializerSettings();

    bool HasChunk(const std::string& key) override;
    void CacheChunk(std::shared_ptr<DataChunk> chunk) override;
    void SaveChunk(std::shared_ptr<DataChunk> chunk) override;
    void SaveAll() override;
    std::string TakeSnapshotJson(bool withCacheSave, bool useFormatting) override;
    Snapshot TakeSnapshot(bool withCacheSave) override;
    void ApplySnapshotJson(std::string_view text) override;
    void ApplySnapshot(const Snapshot& snapshot) override;
    void ClearStorage() override;

protected:
    std::shared_ptr<DataChunk> LoadChunkObject(const std::string& key, ChunkFactory create) override;
    std::shared_ptr<DataChunk> SafeLoadChunkObject(const std::string& key, ChunkFactory create,
                                                   bool& isNew) override;

private:
    std::shared_ptr<DataChunk> FindCached(const std::string& key) const;
    void PutInCache(const std::string& key, std::shared_ptr<DataChunk> chunk);
    void Write(const DataChunk& chunk);
    void CheckTargets(const std::vector<std::pair<std::string, std::string>>& files) const;

    // Cache order is insertion order; replacing a chunk keeps its place.
    std::vector<std::pair<std::string, std::shared_ptr<DataChunk>>> chunks;
    std::shared_ptr<IDataPersistence> persistence;
    Serialization::JsonSerializerSettings serializerSettings;
    Serialization::JsonSerializer serializer;
};

} // namespace Kelmora::DataStorage

ENGINE_TYPE_NAME(Kelmora::DataStorage::DataStorage, "Kelmora.DataStorage.DataStorage")

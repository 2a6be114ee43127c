#pragma once

#include "packages/data-storage/Runtime/DataChunk.h"
#include "engine/core/Exceptions.h"
#include "packages/data-storage/Runtime/Snapshot.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kelmora::DataStorage {

// The chunked data store. One object per key is cached and handed out to every caller, so services that
// load the same key share one chunk object:
//
//   bool isNew = false;
//   auto state = storage.SafeLoadChunk<GameStateChunk>("game-state", isNew);
//   state->settings.isMusicActive = false;
//   storage.SaveChunk(state);
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    // True when the key is cached, else whether its chunk file exists.
    virtual bool HasChunk(const std::string& key) = 0;

    // The cached chunk, or a new T filled from the chunk file and cached under `key`. A missing file is a
    // FileNotFoundException; a cached chunk of another type an InvalidCastException.
    template <class T>
    std::shared_ptr<T> LoadChunk(const std::string& key);
    template <class T>
    std::shared_ptr<T> SafeLoadChunk(const std::string& key);
    // As LoadChunk when HasChunk(key); otherwise a new T with its defaults, cached under `key` but not
    // written, with `isNew` set.
    template <class T>
    std::shared_ptr<T> SafeLoadChunk(const std::string& key, bool& isNew);

    // Caches the chunk under its ContractKey, replacing what was there; writes nothing.
    virtual void CacheChunk(std::shared_ptr<DataChunk> chunk) = 0;
    // Caches the chunk, then writes its file.
    virtual void SaveChunk(std::shared_ptr<DataChunk> chunk) = 0;
    // Writes every cached chunk, in cache order.
    virtual void SaveAll() = 0;

    virtual std::string TakeSnapshotJson(bool withCacheSave, bool useFormatting) = 0;
    // The chunk files as one snapshot (the files, not the cache); with `withCacheSave` the cache is
    // written first.
    virtual Snapshot TakeSnapshot(bool withCacheSave) = 0;
    virtual void ApplySnapshotJson(std::string_view text) = 0;
    // Replaces every chunk file by the snapshot's chunks and empties the cache.
    virtual void ApplySnapshot(const Snapshot& snapshot) = 0;
    // Deletes every chunk file and empties the cache.
    virtual void ClearStorage() = 0;

protected:
    using ChunkFactory = std::shared_ptr<DataChunk> (*)();

    // The untyped forms behind the templates: `create` makes an empty chunk of the requested type; the
    // templates check the type of what comes back.
    virtual std::shared_ptr<DataChunk> LoadChunkObject(const std::string& key, ChunkFactory create) = 0;
    virtual std::shared_ptr<DataChunk> SafeLoadChunkObject(const std::string& key, ChunkFactory create,
                                                           bool& isNew) = 0;

private:
    template <class T>
    static std::shared_ptr<DataChunk> Create() {
        return std::make_shared<T>();
    }
    template <class T>
    static std::shared_ptr<T> Cast(const std::string& key, std::shared_ptr<DataChunk> chunk);
};

template <class T>
std::shared_ptr<T> IDataStorage::LoadChunk(const std::string& key) {
    static_assert(std::is_base_of_v<DataChunk, T>, "a chunk type derives from DataChunk");
    return Cast<T>(key, LoadChunkObject(key, &Create<T>));
}

template <class T>
std::shared_ptr<T> IDataStorage::SafeLoadChunk(const std::string& key) {
    bool isNew = false;
    return SafeLoadChunk<T>(key, isNew);
}

template <class T>
std::shared_ptr<T> IDataStorage::SafeLoadChunk(const std::string& key, bool& isNew) {
    static_assert(std::is_base_of_v<DataChunk, T>, "a chunk type derives from DataChunk");
    return Cast<T>(key, SafeLoadChunkObject(key, &Create<T>, isNew));
}

template <class T>
std::shared_ptr<T> IDataStorage::Cast(const std::string& key, std::shared_ptr<DataChunk> chunk) {
    auto typed = std::dynamic_pointer_cast<T>(chunk);
    if (!typed) {
        std::string wanted = "the requested chunk type";
        if constexpr (Engine::HasTypeName<T>) {
            wanted = "'" + std::string(Engine::FullTypeName<T>()) + "'";
        }
        throw Engine::InvalidCastException("The chunk cached under '" + key + "' is not of " + wanted + ".");
    }
    return typed;
}

} // namespace Kelmora::DataStorage

ENGINE_TYPE_NAME(Kelmora::DataStorage::IDataStorage, "Kelmora.DataStorage.IDataStorage")

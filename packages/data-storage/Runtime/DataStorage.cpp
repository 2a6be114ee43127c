/*
 * Keeps live chunk objects in a cache and turns them to and from JSON texts that a file layer
 * stores by key. Loads ask the cache first and fall back to the file, while saves update the cache
 * and then write. Snapshots bypass the cache: they are built from the stored texts, and applying
 * one replaces those texts and empties the cache. That last path runs in two phases, first
 * checking and preparing every member, then deleting and creating.
 */
#include "packages/data-storage/Runtime/DataStorage.h"

#include "packages/data-storage/Runtime/ChunkKeyRule.h"
#include "packages/data-storage/Runtime/Serialization/JsonValues.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::DataStorage {

using Serialization::JsonValues;

namespace {

// Turns one stored text into a snapshot member. The name is built without an article so both
// messages can add their own: folder "group" and key "item" give "the group/item chunk file".
nlohmann::ordered_json ParseChunkFile(const std::string& folder, const std::string& key,
                                      const std::string& text) {
    const std::string name = (folder.empty() ? key : folder + "/" + key) + " chunk file";
    if (text.empty()) {
        // An empty file (a snapshot's null) reads as a chunk left at its defaults: null in the snapshot.
        return nullptr;
    }
    nlohmann::ordered_json json = JsonValues::Parse(text, "the " + name);
    if (!json.is_object()) {
        throw Engine::JsonException("The " + name + " does not hold a JSON object but " + json.type_name() +
                                    "; no snapshot can be taken");
    }
    return json;
}

// PlainNameFault returns null for an acceptable name, otherwise words saying what is wrong with
// it. The member text carries its inner quotes, so folder "group" and name "a" print as "group":
// "a" inside the outer pair.
void CheckMemberName(const std::string& name, const std::string& folder) {
    if (const char* fault = ChunkKeyRule::PlainNameFault(name)) {
        const std::string member = folder.empty() ? name : folder + "\": \"" + name;
        throw Engine::ArgumentException("The snapshot member \"" + ChunkKeyRule::Printable(member) +
                                            "\" cannot name a chunk file or folder: it holds " + fault +
                                            ". Nothing was changed.",
                                        "snapshot");
    }
}

// A chunk in a folder must be an object, or the next snapshot could not read the folder back.
void CheckFolderMember(const std::string& name, const std::string& folder,
                       const nlohmann::ordered_json& value) {
    // Null is refused here too, although at the top level it is accepted and becomes an empty
    // file.
    if (!value.is_object()) {
        throw Engine::JsonException("The snapshot member \"" + ChunkKeyRule::Printable(folder) + "\": \"" +
                                        ChunkKeyRule::Printable(name) + "\" must be a JSON object, not " +
                                        value.type_name() + ". Nothing was changed.",
                                    folder + "/" + name);
    }
}

} // namespace

// The parameters share the members' names and are moved from in the initializer list, so this-> is
// needed to reach the stored values. The serializer is built from the stored settings, which works
// because serializerSettings is declared before it.
DataStorage::DataStorage(std::shared_ptr<IDataPersistence> persistence,
                         Serialization::JsonSerializerSettings serializerSettings)
    : persistence(std::move(persistence)), serializerSettings(std::move(serializerSettings)),
      serializer(this->serializerSettings) {
    if (!this->persistence) {
        throw Engine::ArgumentNullException("persistence");
    }
}

Serialization::JsonSerializerSettings DataStorage::CreateSerializerSettings() {
    Serialization::JsonSerializerSettings settings;
    settings.nullValueHandling = Serialization::NullValueHandling::Ignore;
    // An error raised with no current chunk has nobody to accept it and stays unhandled. The null
    // test must come first because the second operand dereferences the pointer.
    settings.error = [](const DataChunk* currentObject, Serialization::ErrorContext& context) {
        context.SetHandled(currentObject != nullptr && currentObject->HandleSerializationError(context));
    };
    return settings;
}

// Linear search through the cache; null means the key is not cached.
std::shared_ptr<DataChunk> DataStorage::FindCached(const std::string& key) const {
    for (const auto& [cachedKey, chunk] : chunks) {
        if (cachedKey == key) {
            return chunk;
        }
    }
    return nullptr;
}

// Searching before appending keeps at most one entry per key, which FindCached relies on when it
// returns the first match.
void DataStorage::PutInCache(const std::string& key, std::shared_ptr<DataChunk> chunk) {
    for (auto& [cachedKey, cached] : chunks) {
        if (cachedKey == key) {
            cached = std::move(chunk);
            return;
        }
    }
    chunks.emplace_back(key, std::move(chunk));
}

// The target file follows from the chunk's own ContractKey, not from the key it is cached under.
void DataStorage::Write(const DataChunk& chunk) {
    persistence->SaveChunk(chunk.ContractKey(), JsonValues::Dump(serializer.Serialize(chunk), true));
}

// A chunk that is only cached and was never written counts as present. The key is checked first,
// so a malformed one throws instead of giving false.
bool DataStorage::HasChunk(const std::string& key) {
    ChunkKeyRule::ValidateKey(key);
    return FindCached(key) != nullptr || persistence->ChunkExists(key);
}

// On a cache hit `create` is not called, so the object may be of another type than the caller
// wants; the templates in IDataStorage check that.
std::shared_ptr<DataChunk> DataStorage::LoadChunkObject(const std::string& key, ChunkFactory create) {
    ChunkKeyRule::ValidateKey(key);
    if (auto cached = FindCached(key)) {
        return cached;
    }
    const std::string text = persistence->LoadChunk(key);
    std::shared_ptr<DataChunk> chunk = create();
    serializer.PopulateObject(text, *chunk);
    // Cached only after it is filled, so a read or parse that throws leaves no half-filled chunk
    // for later callers.
    PutInCache(key, chunk);
    return chunk;
}

// InitializeDefaults runs only for a chunk found neither in the cache nor in a file. As the new
// chunk is cached at once, a second call with the same key returns the same object with isNew
// false.
std::shared_ptr<DataChunk> DataStorage::SafeLoadChunkObject(const std::string& key, ChunkFactory create,
                                                            bool& isNew) {
    if (HasChunk(key)) {
        isNew = false;
        return LoadChunkObject(key, create);
    }
    std::shared_ptr<DataChunk> chunk = create();
    chunk->InitializeDefaults();
    PutInCache(key, chunk);
    isNew = true;
    return chunk;
}

void DataStorage::CacheChunk(std::shared_ptr<DataChunk> chunk) {
    if (!chunk) {
        throw Engine::ArgumentNullException("chunk");
    }
    // The key is read before the pointer is moved into the cache.
    const std::string key = chunk->ContractKey();
    ChunkKeyRule::ValidateKey(key);
    PutInCache(key, std::move(chunk));
}

void DataStorage::SaveChunk(std::shared_ptr<DataChunk> chunk) {
    // Passes a copy of the pointer, so `chunk` is still set for Write. CacheChunk also rejects
    // null before the dereference below, and the chunk stays cached if writing fails.
    CacheChunk(chunk);
    Write(*chunk);
}

void DataStorage::SaveAll() {
    // Loops over a copy, so a change to the cache while a chunk is being serialized cannot
    // invalidate the iteration. The copied pointers also keep the chunks alive.
    const auto cached = chunks;
    for (const auto& entry : cached) {
        Write(*entry.second);
    }
}

std::string DataStorage::TakeSnapshotJson(bool withCacheSave, bool useFormatting) {
    return JsonValues::Dump(TakeSnapshot(withCacheSave).Values(), useFormatting);
}

Snapshot DataStorage::TakeSnapshot(bool withCacheSave) {
    // The engine stand-in has no editor edit mode: the application is always running here.
    if (withCacheSave) {
        SaveAll();
    }
    Snapshot snapshot = Snapshot::Create(serializerSettings);
    const auto folders = persistence->GetChunks();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const auto& [folder, files] = folders[i];
        // The top folder is recognised by its position, which GetChunks guarantees, and its chunks
        // become direct members of the snapshot.
        if (i == 0) {
            for (const auto& [key, text] : files) {
                snapshot.Add(key, ParseChunkFile({}, key, text));
            }
            continue;
        }
        nlohmann::ordered_json directory = nlohmann::ordered_json::object();
        // Set before the files are added, so the check below also catches a chunk file whose key
        // is "isDirectory". Such a file would otherwise replace the marker that ApplySnapshot uses
        // to recognise a folder.
        directory[std::string(isDirectoryFlag)] = true;
        for (const auto& [key, text] : files) {
            if (directory.contains(key)) {
                throw Engine::ArgumentException("The chunk file " + folder + "/" + key +
                                                " clashes with the folder marker; no snapshot can be taken");
            }
            directory[key] = ParseChunkFile(folder, key, text);
        }
        snapshot.Add(folder, std::move(directory));
    }
    return snapshot;
}

void DataStorage::ApplySnapshotJson(std::string_view text) {
    // Parsing finishes before ApplySnapshot starts, so malformed text throws while files and cache
    // are untouched.
    ApplySnapshot(Snapshot::Create(text, Serialization::JsonSerializerSettings{}));
}

void DataStorage::ApplySnapshot(const Snapshot& snapshot) {
    // Every name is checked and every text made before anything is deleted.
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, value] : snapshot.Values().items()) {
        CheckMemberName(name, {});
        // The marker's presence decides, not its value. "group": {"isDirectory": true, "item": {}}
        // yields the single key "group/item"; a folder holding only the marker yields no file and
        // so is not created again.
        if (value.is_object() && value.contains(std::string(isDirectoryFlag))) {
            for (const auto& [innerName, innerValue] : value.items()) {
                if (innerName == isDirectoryFlag) {
                    continue;
                }
                CheckMemberName(innerName, name);
                CheckFolderMember(innerName, name, innerValue);
                files.emplace_back(name + "/" + innerName, JsonValues::Dump(innerValue, true));
            }
        } else if (value.is_null()) {
            files.emplace_back(name, std::string());
        } else {
            files.emplace_back(name, JsonValues::Dump(value, true));
        }
    }
    // Has to stay ahead of the clearing below, as it is the last check that can still refuse the
    // snapshot without loss.
    CheckTargets(files);

    // Old objects must not stay cached: loads would return them instead of the new files, and
    // SaveAll would write them back.
    chunks.clear();
    persistence->ClearChunks();
    for (const auto& [key, text] : files) {
        persistence->CreateChunk(key, text);
    }
}

void DataStorage::CheckTargets(const std::vector<std::pair<std::string, std::string>>& files) const {
    std::vector<std::string> keys;
    keys.reserve(files.size());
    for (const auto& file : files) {
        keys.push_back(file.first);
    }
    try {
        // Only key clashes are reworded here, with the original exception attached; other
        // exceptions pass through unchanged.
        persistence->CheckFreshChunks(keys);
    } catch (const Engine::ArgumentException& clash) {
        throw Engine::ArgumentException(clash.Message() + " The snapshot was refused; nothing was changed.",
                                        "snapshot", std::current_exception());
    }
}

void DataStorage::ClearStorage() {
    // Files go first, so if deleting throws, the cache keeps its chunks.
    persistence->ClearChunks();
    chunks.clear();
}

} // namespace Kelmora::DataStorage

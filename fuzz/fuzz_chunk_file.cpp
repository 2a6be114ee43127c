// Chunk files (Storage/<key>.json): the bytes are one chunk file beside a sound one. Loading it and
// taking a snapshot either work or fail with the project's JSON or I/O error.

#include "fuzz/FuzzSupport.h"

#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"

#include <memory>

using Kelmora::DataStorage::DataStorage;
using Kelmora::DataStorage::FileStoragePersistence;
using Kelmora::DataStorage::Versioning::DataVersionChunk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    Fuzz::ResetScratch();
    const auto storage = Fuzz::Scratch() / "Storage";
    Fuzz::WriteFile(storage / "good.json", "{\n  \"dataVersion\": \"1\"\n}");
    const std::string text = Fuzz::Text(data, size);
    // The same text as a top-level chunk and as a chunk in a folder.
    Fuzz::WriteFile(storage / "data-version.json", text);
    Fuzz::WriteFile(storage / "g" / "item.json", text);
    DataStorage store(std::make_shared<FileStoragePersistence>(storage, "json"),
                      DataStorage::CreateSerializerSettings());
    Fuzz::ExpectCleanRefusal([&] { (void)store.LoadChunk<DataVersionChunk>(std::string(DataVersionChunk::Key)); });
    Fuzz::ExpectCleanRefusal([&] { (void)store.LoadChunk<DataVersionChunk>("g/item"); });
    Fuzz::ExpectCleanRefusal([&] {
        const std::string snapshot = store.TakeSnapshotJson(false, true);
        // A snapshot that could be taken applies again.
        store.ApplySnapshotJson(snapshot);
    });
    return 0;
}

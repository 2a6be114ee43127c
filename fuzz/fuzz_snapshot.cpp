// Snapshot JSON (a backend reply, the debug console): applying it either replaces the store with
// something the next snapshot can read, or is refused and changes nothing at all.

#include "fuzz/FuzzSupport.h"

#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"

#include "engine/core/Exceptions.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

using Kelmora::DataStorage::DataStorage;
using Kelmora::DataStorage::FileStoragePersistence;

namespace {

// Maps each path below root to its bytes, keyed relative to root. A folder is stored under its
// name plus a slash with an empty value, so adding or removing an empty folder changes the map as
// well.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    std::error_code error;
    // The error_code overloads end the walk on a failure instead of throwing; a root that does not
    // exist gives an empty map.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().lexically_relative(root).string();
        if (it->is_directory()) {
            files[name + "/"] = {};
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    Fuzz::ResetScratch();
    const auto storage = Fuzz::Scratch() / "Storage";
    Fuzz::WriteFile(storage / "game-state.json", "{\n  \"sound\": true\n}");
    Fuzz::WriteFile(storage / "g" / "b.json", "{}");
    // Taken before the store is built, so files written by its constructor would count as changes
    // too.
    const auto before = FilesUnder(Fuzz::Scratch());
    DataStorage store(std::make_shared<FileStoragePersistence>(storage, "json"),
                      DataStorage::CreateSerializerSettings());
    bool applied = false;
    Fuzz::ExpectCleanRefusal([&] {
        store.ApplySnapshotJson(Fuzz::Text(data, size));
        // Reached only when the call returns normally; a refusal leaves the flag false and leads
        // to the unchanged-files check below.
        applied = true;
    });
    if (!applied) {
        Fuzz::Expect(FilesUnder(Fuzz::Scratch()) == before, "a refused snapshot changed the stored files");
        return 0;
    }
    // Only Engine::Exception becomes a failed expectation carrying its message; an exception of
    // another type leaves this function.
    try {
        (void)store.TakeSnapshotJson(false, false);
    } catch (const Engine::Exception& error) {
        Fuzz::Expect(false, "an applied snapshot left a store no snapshot can read: " + error.Message());
    }
    return 0;
}

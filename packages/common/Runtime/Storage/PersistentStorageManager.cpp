#include "packages/common/Runtime/Storage/PersistentStorageManager.h"

#include "engine/core/Exceptions.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Kelmora::Common::Storage {

namespace {

// "data_X.dat.tmp": a save stopped between writing its temporary file and the rename.
const std::string& LeftoverSuffix() {
    static const std::string suffix = std::string(PersistentStorageManager::fileExtension) +
                                      std::string(PersistentStorageManager::temporaryExtension);
    return suffix;
}

} // namespace

PersistentStorageManager::PersistentStorageManager(std::filesystem::path persistentDirectory)
    : persistentDirectory(std::move(persistentDirectory)) {}

void PersistentStorageManager::PurgeData() {
    std::error_code error;
    if (!std::filesystem::is_directory(persistentDirectory, error)) {
        return;
    }
    // Listed first, then deleted, so the listing does not change under the iteration.
    std::vector<std::filesystem::path> files;
    std::filesystem::directory_iterator entries(persistentDirectory, error);
    if (error) {
        throw Engine::IOException("Could not list '" + persistentDirectory.string() +
                                  "': " + error.message());
    }
    for (const std::filesystem::directory_entry& entry : entries) {
        std::error_code typeError;
        if (entry.is_directory(typeError)) {
            continue;
        }
        // A name ending in ".dat" is exactly a name whose extension (from its last '.') is ".dat".
        const std::string name = entry.path().filename().string();
        if (name.ends_with(fileExtension) || name.ends_with(LeftoverSuffix())) {
            files.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& file : files) {
        std::filesystem::remove(file, error);
        if (error) {
            throw Engine::IOException("Could not delete '" + file.string() + "': " + error.message());
        }
    }
}

} // namespace Kelmora::Common::Storage

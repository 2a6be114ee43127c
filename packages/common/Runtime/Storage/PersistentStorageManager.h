#pragma once

#include "engine/core/TypeName.h"

#include <filesystem>
#include <string_view>

namespace Kelmora::Common::Storage {

// Deletes every typed file at once.
class PersistentStorageManager {
public:
    static constexpr std::string_view fileExtension = ".dat";
    // What the atomic writer adds to a file's name for its temporary file.
    static constexpr std::string_view temporaryExtension = ".tmp";

    explicit PersistentStorageManager(std::filesystem::path persistentDirectory);

    // When the folder exists: deletes, one by one, every file directly in it whose extension is exactly
    // ".dat" (case-sensitive; sub-folders are not searched), and the temporary files a save interrupted
    // before its rename leaves behind (".dat.tmp"). Raises no storage event. A deletion that fails stops
    // the purge with an IOException; files deleted before stay deleted.
    void PurgeData();

private:
    std::filesystem::path persistentDirectory;
};

} // namespace Kelmora::Common::Storage

ENGINE_TYPE_NAME(Kelmora::Common::Storage::PersistentStorageManager,
                 "Kelmora.Common.Storage.PersistentStorageManager")

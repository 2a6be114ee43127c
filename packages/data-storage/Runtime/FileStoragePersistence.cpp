/*
 * Stores each chunk text in its own file and derives the path from the key. Operations on a single
 * key go through ChunkPath, which validates the key before the disk is touched. Nothing is cached
 * here, so each call sees the folder as it is at that moment. CheckFreshChunks is a dry run: it
 * collects the paths that CreateChunk would make in an empty folder and looks for collisions among
 * them.
 */
#include "packages/data-storage/Runtime/FileStoragePersistence.h"

#include "packages/data-storage/Runtime/ChunkKeyRule.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <map>
#include <utility>
#include <system_error>

namespace Kelmora::DataStorage {

namespace fs = std::filesystem;

namespace {

// Callers pass error_code::value(), and system_category() turns that number back into text. Zero
// means no system error is known, and the message ends after the path.
[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error = 0) {
    std::string message = what + " '" + path.string() + "'";
    if (error != 0) {
        message += ": " + std::system_category().message(error);
    }
    throw Engine::IOException(message);
}

// Longest file or folder name and longest path the file systems we run on take (NAME_MAX, PATH_MAX).
constexpr std::size_t NameLimit = 255;
// One less than a PATH_MAX of 4096, which counts the terminating null.
constexpr std::size_t PathLimit = 4095;

// What a fresh set of chunks makes of each path under the folder.
enum class PathUse { Folder, File, Temporary };

const char* Describe(PathUse use) {
    switch (use) {
    case PathUse::Folder:
        return "folder";
    case PathUse::File:
        return "file";
    case PathUse::Temporary:
        return "temporary file";
    }
    return "path";
}

// The paths that creating chunks one by one would make, by path relative to the folder.
class PathClaims {
public:
    explicit PathClaims(const fs::path& saveLocation) : saveLocation(saveLocation) {}

    // Records one path for a chunk or throws, naming that chunk. Lengths are in bytes:
    // "group/item.json" has 15 with the slash at 5, so the name takes 15 - 5 - 1 = 9.
    void Claim(const std::string& relative, PathUse use, const std::string& key) {
        const std::size_t slash = relative.rfind('/');
        const std::size_t nameLength = slash == std::string::npos ? relative.size() : relative.size() - slash - 1;
        if (nameLength > NameLimit) {
            Fail(key, "the " + std::string(Describe(use)) + " name would be " + std::to_string(nameLength) +
                          " bytes long, more than the " + std::to_string(NameLimit) + " a file system takes");
        }
        if ((saveLocation / relative).string().size() > PathLimit) {
            Fail(key, "its " + std::string(Describe(use)) + " path would be longer than " +
                          std::to_string(PathLimit) + " bytes");
        }
        // emplace keeps the earlier claim, so the message can name the chunk that holds the path.
        // Only two folder claims may share one: "group/one" and "group/two" both need "group",
        // while the same key given twice fails on its file.
        auto [it, added] = claims.emplace(relative, std::make_pair(use, key));
        if (!added && !(use == PathUse::Folder && it->second.first == PathUse::Folder)) {
            Fail(key, "its " + std::string(Describe(use)) + " \"" + ChunkKeyRule::Printable(relative) +
                          "\" is also the " + Describe(it->second.first) + " of the chunk \"" +
                          ChunkKeyRule::Printable(it->second.second) + "\"");
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& key, const std::string& why) {
        throw Engine::ArgumentException(
            "The chunk \"" + ChunkKeyRule::Printable(key) + "\" cannot be created: " + why + ".");
    }

    fs::path saveLocation;
    std::map<std::string, std::pair<PathUse, std::string>> claims;
};

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        ThrowIo("Could not create the folder", folder, error.value());
    }
}

} // namespace

FileStoragePersistence::FileStoragePersistence(fs::path saveLocation, std::string fileExtension)
    : saveLocation(std::move(saveLocation)), fileExtension(std::move(fileExtension)) {
    // The empty test must precede front(), which is undefined on an empty string. An empty
    // extension becomes ".", and ".json" stays as it is.
    if (this->fileExtension.empty() || this->fileExtension.front() != '.') {
        this->fileExtension.insert(0, ".");
    }
}

fs::path FileStoragePersistence::ChunkPath(const std::string& key) const {
    ChunkKeyRule::ValidateKey(key);
    // The extension is appended to the key rather than set with replace_extension, which would cut
    // off whatever follows a dot in the key.
    return saveLocation / (key + fileExtension);
}

bool FileStoragePersistence::ChunkExists(const std::string& key) {
    std::error_code error;
    // A missing file, a folder of that name and a failed status query all give false instead of
    // throwing.
    return fs::is_regular_file(ChunkPath(key), error);
}

// Replaces a file that already exists, which SaveChunk relies on. For "group/item" the parent path
// is the sub-folder group, which must exist before the temporary file can be written in it.
void FileStoragePersistence::CreateChunk(const std::string& key, const std::string& text) {
    const fs::path file = ChunkPath(key);
    CreateFolder(saveLocation);
    CreateFolder(file.parent_path());
    Engine::AtomicFile::Write(file, text);
}

void FileStoragePersistence::SaveChunk(const std::string& key, const std::string& text) {
    CreateChunk(key, text);
}

std::string FileStoragePersistence::LoadChunk(const std::string& key) {
    const fs::path file = ChunkPath(key);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        throw Engine::FileNotFoundException("Could not find file '" + file.string() + "'.", file.string());
    }
    return Engine::AtomicFile::ReadAll(file);
}

IDataPersistence::ChunkMap FileStoragePersistence::ReadFolder(const fs::path& folder) const {
    ChunkMap chunks;
    std::error_code error;
    // A failed increment sets the error and ends the loop, so the error is tested afterwards;
    // otherwise a partial listing would pass for a complete one.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        // Uses its own error code, so one entry whose status cannot be read is skipped without
        // ending the listing.
        if (!it->is_regular_file(statusError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        // Compares from the last dot. With ".json", "item.json" gives the key "item", while a
        // leftover "item.json.tmp" ends in ".tmp" and is skipped.
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos || name.compare(dot, std::string::npos, fileExtension) != 0) {
            continue;
        }
        chunks.emplace(name.substr(0, dot), Engine::AtomicFile::ReadAll(it->path()));
    }
    if (error) {
        ThrowIo("Could not list", folder, error.value());
    }
    return chunks;
}

std::vector<IDataPersistence::ChunkFolder> FileStoragePersistence::GetChunks() {
    CreateFolder(saveLocation);
    std::vector<ChunkFolder> folders;
    // Added even when it holds no chunks, because DataStorage::TakeSnapshot takes the first entry
    // for the top folder.
    folders.emplace_back(std::string(), ReadFolder(saveLocation));

    std::vector<fs::path> subFolders;
    std::error_code error;
    for (fs::directory_iterator it(saveLocation, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (it->is_directory(statusError)) {
            subFolders.push_back(it->path());
        }
    }
    if (error) {
        ThrowIo("Could not list", saveLocation, error.value());
    }
    // directory_iterator gives entries in no specified order, so the sub-folders are sorted here;
    // the chunks inside each are ordered by the map.
    std::sort(subFolders.begin(), subFolders.end());
    for (const fs::path& folder : subFolders) {
        folders.emplace_back(folder.filename().string(), ReadFolder(folder));
    }
    return folders;
}

// Adds or overwrites the given chunks and leaves other files alone. An exception stops the loop
// with the earlier chunks already written.
void FileStoragePersistence::SetChunks(const ChunkMap& chunks) {
    for (const auto& [key, text] : chunks) {
        CreateChunk(key, text);
    }
}

// Ignores what is on disk now, since the keys are meant for a cleared folder. With ".json",
// "group/item" claims the folder "group", the file "group/item.json" and its temporary file.
void FileStoragePersistence::CheckFreshChunks(const std::vector<std::string>& keys) const {
    PathClaims claims(saveLocation);
    for (const std::string& key : keys) {
        ChunkKeyRule::ValidateKey(key);
        for (std::size_t slash = key.find('/'); slash != std::string::npos; slash = key.find('/', slash + 1)) {
            claims.Claim(key.substr(0, slash), PathUse::Folder, key);
        }
        const std::string file = key + fileExtension;
        claims.Claim(file, PathUse::File, key);
        // The temporary path is claimed as well, because a folder named "item.json.tmp" would
        // block the writing of "item".
        claims.Claim(Engine::AtomicFile::TemporaryPath(file).string(), PathUse::Temporary, key);
    }
}

// The folder itself goes too, which is why CreateChunk and GetChunks create it again before using
// it. With no folder there is nothing to do, so repeated calls are harmless.
void FileStoragePersistence::ClearChunks() {
    std::error_code error;
    if (!fs::exists(saveLocation, error)) {
        return;
    }
    fs::remove_all(saveLocation, error);
    if (error) {
        ThrowIo("Could not delete", saveLocation, error.value());
    }
}

} // namespace Kelmora::DataStorage

#include "packages/data-storage/Runtime/FileStoragePersistence.h"

#include "packages/data-storage/Runtime/ChunkKeyRule.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <system_error>

namespace Kelmora::DataStorage {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error = 0) {
    std::string message = what + " '" + path.string() + "'";
    if (error != 0) {
        message += ": " + std::system_category().message(error);
    }
    throw Engine::IOException(message);
}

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
    if (this->fileExtension.empty() || this->fileExtension.front() != '.') {
        this->fileExtension.insert(0, ".");
    }
}

fs::path FileStoragePersistence::ChunkPath(const std::string& key) const {
    ChunkKeyRule::ValidateKey(key);
    return saveLocation / (key + fileExtension);
}

bool FileStoragePersistence::ChunkExists(const std::string& key) {
    std::error_code error;
    return fs::is_regular_file(ChunkPath(key), error);
}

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
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (!it->is_regular_file(statusError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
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
    std::sort(subFolders.begin(), subFolders.end());
    for (const fs::path& folder : subFolders) {
        folders.emplace_back(folder.filename().string(), ReadFolder(folder));
    }
    return folders;
}

void FileStoragePersistence::SetChunks(const ChunkMap& chunks) {
    for (const auto& [key, text] : chunks) {
        CreateChunk(key, text);
    }
}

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

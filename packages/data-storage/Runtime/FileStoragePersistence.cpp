#include "packages/data-storage/Runtime/FileStoragePersistence.h"

#include "packages/data-storage/Runtime/ChunkKeyRule.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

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

// Writes all of `text` to a new file and flushes it to disk; returns 0 or the errno of the failure.
int WriteAndSync(const fs::path& file, const std::string& text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return errno;
    }
    int error = 0;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    if (error == 0 && ::fsync(descriptor) != 0) {
        error = errno;
    }
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the write.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

void WriteAtomically(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".tmp";
    if (const int error = WriteAndSync(temporary, text); error != 0) {
        ::unlink(temporary.c_str());
        ThrowIo("Could not write", temporary, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowIo("Could not replace", file, error);
    }
    SyncFolder(file.parent_path());
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        ThrowIo("Could not open", file, errno);
    }
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        ThrowIo("Could not read", file);
    }
    return text;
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
    WriteAtomically(file, text);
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
    return ReadWhole(file);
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
        chunks.emplace(name.substr(0, dot), ReadWhole(it->path()));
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

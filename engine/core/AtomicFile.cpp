/*
 * Replaces files through a temporary neighbour and reads whole files back. Write creates the
 * folder, writes and syncs the temporary file, renames it over the target and finally syncs the
 * folder. That order matters: until the rename the target has not been touched, so any earlier
 * failure only needs the temporary file removed.
 */
#include "engine/core/AtomicFile.h"

#include "engine/core/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

// An error of 0 means that no system reason is known, and the message then ends after the file
// name.
[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& file, int error = 0) {
    std::string message = what + " '" + file.string() + "'";
    if (error != 0)
        message += ": " + std::system_category().message(error);
    throw IOException(message);
}

// Writes all of `bytes` to a new file and flushes it to disk; returns 0 or the errno of the failure.
int WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return errno;
    int error = 0;
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One call may take only part of the data: if 4 of 10 bytes are written, the next round
        // starts at offset 4 with 6 left.
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // The data must be on disk before the caller renames, or a crash could leave the new name
    // pointing at incomplete content.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    // Closing can report a failure too, but an earlier error is kept because it is the cause.
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the write.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appends to the name without a separator: "save.json" becomes "save.json.tmp", in the same
    // folder and so normally on the same file system, as rename needs.
    temporary += ".tmp";
    return temporary;
}

void AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            ThrowIo("Could not create the folder of", file, error.value());
    }
    const std::filesystem::path temporary = TemporaryPath(file);
    if (const int error = WriteAndSync(temporary, bytes); error != 0) {
        ::unlink(temporary.c_str());
        ThrowIo("Could not write", temporary, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowIo("Could not replace", file, error);
    }
    SyncFolder(folder);
}

std::string AtomicFile::ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        ThrowIo("Could not open", file, errno);
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad())
        ThrowIo("Could not read", file);
    return text;
}

} // namespace Engine

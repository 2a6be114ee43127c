#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"

#include "engine/core/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Kelmora::Common::Storage {

namespace {

constexpr int MaxPrefixBytes = 5;

[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& file, int error = 0) {
    std::string message = what + " '" + file.string() + "'";
    if (error != 0) {
        message += ": " + std::system_category().message(error);
    }
    throw Engine::IOException(message);
}

// Writes all of `bytes` to a new file and flushes it to disk; returns 0 or the errno of the failure.
int WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return errno;
    }
    int error = 0;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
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
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::string LengthPrefixedFile::Encode(std::string_view text) {
    if (text.size() > MaxLength) {
        throw Engine::IOException("Text of " + std::to_string(text.size()) +
                                  " bytes is too long for a typed file");
    }
    std::string bytes;
    bytes.reserve(text.size() + MaxPrefixBytes);
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    bytes.push_back(static_cast<char>(length));
    bytes.append(text);
    return bytes;
}

std::filesystem::path LengthPrefixedFile::TemporaryPath(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

void LengthPrefixedFile::Write(const std::filesystem::path& file, std::string_view text) {
    const std::string bytes = Encode(text);
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            ThrowIo("Could not create the folder of", file, error.value());
        }
    }
    const std::filesystem::path temporary = TemporaryPath(file);
    if (const int error = WriteAndSync(temporary, bytes); error != 0) {
        ::unlink(temporary.c_str());
        ThrowIo("Could not write", temporary, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowIo("Could not replace", file, error);
    }
    SyncFolder(folder);
}

std::string LengthPrefixedFile::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        ThrowIo("Could not open", file, errno);
    }
    std::error_code sizeError;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, sizeError);
    if (sizeError) {
        ThrowIo("Could not read the size of", file, sizeError.value());
    }

    std::uint64_t length = 0;
    int prefixBytes = 0;
    while (true) {
        const int byte = stream.get();
        if (byte == std::char_traits<char>::eof()) {
            ThrowIo(prefixBytes == 0 ? "Empty typed file" : "Truncated length prefix in", file);
        }
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * prefixBytes);
        ++prefixBytes;
        if ((byte & 0x80) == 0) {
            break;
        }
        if (prefixBytes == MaxPrefixBytes) {
            ThrowIo("Length prefix longer than 5 bytes in", file);
        }
    }
    if (length > MaxLength) {
        ThrowIo("Length prefix beyond 32 bits in", file);
    }
    const auto prefixSize = static_cast<std::uintmax_t>(prefixBytes);
    const std::uintmax_t available = fileSize > prefixSize ? fileSize - prefixSize : 0;
    if (length > available) {
        ThrowIo("Length prefix of " + std::to_string(length) + " bytes runs past the end (" +
                    std::to_string(available) + " bytes follow) of",
                file);
    }

    std::string text(static_cast<std::size_t>(length), '\0');
    if (!stream.read(text.data(), static_cast<std::streamsize>(length))) {
        ThrowIo("Truncated text in", file);
    }
    return text;
}

} // namespace Kelmora::Common::Storage

/*
 * Turns a text into length-prefixed bytes and back. Writing encodes the whole text in memory and
 * hands it to the atomic writer; reading decodes the prefix byte by byte, checks the length
 * against the file's size and only then allocates and fills the result. Both directions share the
 * same length limit, and failures leave as IOExceptions.
 */
#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"

#include "engine/core/AtomicFile.h"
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

// An error of 0 means there is no system error to report, so the message ends after the file name.
[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& file, int error = 0) {
    std::string message = what + " '" + file.string() + "'";
    if (error != 0) {
        message += ": " + std::system_category().message(error);
    }
    throw Engine::IOException(message);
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
    // Emits the low seven bits first: 300 gives 44 | 0x80 = AC, then 300 >> 7 = 2 gives 02. A
    // length of 0 skips the loop and still gets its one byte 00.
    while (length >= 0x80) {
        bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    bytes.push_back(static_cast<char>(length));
    bytes.append(text);
    return bytes;
}

std::filesystem::path LengthPrefixedFile::TemporaryPath(const std::filesystem::path& file) {
    return Engine::AtomicFile::TemporaryPath(file);
}

void LengthPrefixedFile::Write(const std::filesystem::path& file, std::string_view text) {
    Engine::AtomicFile::Write(file, Encode(text));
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
        // Five groups carry up to 35 bits, so the sum is kept in 64 bits and range-checked after
        // the loop. AC 02 reads as 44 + (2 << 7) = 300.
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
    // Guards the unsigned subtraction against wrapping. A 3-byte file starting with 05 has 2 bytes
    // available, so it is refused before the allocation below.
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

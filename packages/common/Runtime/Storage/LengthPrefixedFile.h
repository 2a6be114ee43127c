#pragma once

// The byte format of typed files: the length N of the text as a 7-bit variable-length unsigned integer
// (1 to 5 bytes, least significant group first, 0x80 set on every byte but the last), then the N bytes
// of the text. Bytes after the text are ignored on reading.
//
//   Encode("{\"a\":1}")   -> 07 7B 22 61 22 3A 31 7D
//   a text of 128 bytes   -> 80 01 ...,  200 bytes -> C8 01 ...
//
// Write() replaces the file whole: the bytes go to a temporary file in the same folder, are flushed to
// disk, and the temporary file is then renamed over the old one, so a crash or a failed write leaves
// either the old file or the new one, never a damaged one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Kelmora::Common::Storage {

class LengthPrefixedFile {
public:
    LengthPrefixedFile() = delete;

    // The largest text length the prefix may carry (the platform's 32-bit signed count).
    static constexpr std::uint32_t MaxLength = 0x7FFFFFFF;

    // Prefix and text; an IOException for a text longer than MaxLength.
    static std::string Encode(std::string_view text);
    // Creates the file's folder when missing, then replaces the file atomically with Encode(text).
    // Failures are IOExceptions naming the file; the old file is then left as it was.
    static void Write(const std::filesystem::path& file, std::string_view text);
    // Reads one length-prefixed text. An empty or truncated file, a prefix longer than 5 bytes or beyond
    // 32 bits, or a length that runs past the end of the file is an IOException naming the file; nothing
    // is allocated for a length the file cannot hold.
    static std::string Read(const std::filesystem::path& file);

    // The name of the temporary file Write() uses for `file`.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

} // namespace Kelmora::Common::Storage

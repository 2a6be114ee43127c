/*
 * Checks chunk keys and single names by looking for the first fault. The two fault finders do the
 * work: a key is split at each "/" and its segments go through the plain-name check. The yes/no
 * tests and the throwing validators are built on them, so they cannot disagree about what is
 * valid.
 */
#include "packages/data-storage/Runtime/ChunkKeyRule.h"

#include "engine/core/Exceptions.h"

#include <cstdio>

namespace Kelmora::DataStorage {

const char* ChunkKeyRule::PlainNameFault(std::string_view name) {
    if (name.empty()) {
        return "an empty name";
    }
    if (name == "." || name == "..") {
        return "only a reference to a folder (\".\" or \"..\")";
    }
    for (const char c : name) {
        if (c == '/') {
            return "a path separator";
        }
        // Windows treats a backslash as a separator, so it is refused on every platform to keep a
        // name a single path component.
        if (c == '\\') {
            return "a backslash";
        }
        // C file functions stop at a NUL, so the file opened would have a shorter name than the
        // one checked.
        if (c == '\0') {
            return "a NUL character";
        }
    }
    return nullptr;
}

const char* ChunkKeyRule::KeyFault(std::string_view key) {
    if (key.empty()) {
        return "an empty key";
    }
    // Tested before the split, which would otherwise report the leading slash as an empty segment.
    if (key.front() == '/') {
        return "an absolute path";
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = key.find('/', start);
        const std::string_view segment =
            key.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Catches "a//b" and also "a/", whose last segment starts at the end of the key and is
        // empty.
        if (segment.empty()) {
            return "an empty segment";
        }
        if (const char* fault = PlainNameFault(segment)) {
            return fault;
        }
        if (slash == std::string_view::npos) {
            return nullptr;
        }
        start = slash + 1;
    }
}

bool ChunkKeyRule::IsPlainName(std::string_view name) {
    return PlainNameFault(name) == nullptr;
}

bool ChunkKeyRule::IsValidKey(std::string_view key) {
    return KeyFault(key) == nullptr;
}

void ChunkKeyRule::ValidateKey(std::string_view key) {
    if (const char* fault = KeyFault(key)) {
        throw Engine::ArgumentException("The chunk key \"" + Printable(key) +
                                            "\" is not a relative path of "
                                            "plain names: it holds " +
                                            fault + ".",
                                        "key");
    }
}

void ChunkKeyRule::ValidatePlainName(std::string_view name) {
    if (const char* fault = PlainNameFault(name)) {
        throw Engine::ArgumentException("The name \"" + Printable(name) +
                                            "\" is not a plain file or folder "
                                            "name: it holds " +
                                            fault + ".",
                                        "name");
    }
}

std::string ChunkKeyRule::Printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the < 0x20
        // test; the cast keeps them unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            result += escaped;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace Kelmora::DataStorage

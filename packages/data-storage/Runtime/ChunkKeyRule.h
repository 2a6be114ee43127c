#pragma once

#include <string>
#include <string_view>

namespace Kelmora::DataStorage {

// Which texts may name chunk files. A chunk key is one or more plain names joined by "/" ("game-state",
// "group/item"); a plain name is non-empty, is not "." or "..", and holds no "/", "\" or NUL. So no key
// can name a file outside the store's folder, whether it comes from code or from a snapshot.
class ChunkKeyRule {
public:
    ChunkKeyRule() = delete;

    static bool IsPlainName(std::string_view name);
    static bool IsValidKey(std::string_view key);

    // What is wrong with the name or key ("a backslash", ...), or null when nothing is.
    static const char* PlainNameFault(std::string_view name);
    static const char* KeyFault(std::string_view key);

    // ArgumentException naming the key and what is wrong with it.
    static void ValidateKey(std::string_view key);
    static void ValidatePlainName(std::string_view name);

    // The text with control characters written as \xNN, for messages.
    static std::string Printable(std::string_view text);
};

} // namespace Kelmora::DataStorage

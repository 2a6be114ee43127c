#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Content {

// MD5 digests in lower-case hex, as catalogs record them.
class ContentHash {
public:
    static std::string Md5Hex(std::string_view bytes);
    // Throws IOException when the file cannot be read.
    static std::string Md5HexOfFile(const std::filesystem::path& file);
};

} // namespace Engine::Content

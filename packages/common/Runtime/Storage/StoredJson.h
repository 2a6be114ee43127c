#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Kelmora::Common::Storage {

// JSON text of typed files, with the JSON library's failures turned into Engine::JsonException naming
// the file. Compact text, UTF-8 as is, members in the order the object holds them.
class StoredJson {
public:
    StoredJson() = delete;

    static std::string Dump(const nlohmann::ordered_json& json, const std::filesystem::path& file);
    static nlohmann::ordered_json Parse(const std::string& text, const std::filesystem::path& file);
    [[noreturn]] static void Fail(const nlohmann::ordered_json::exception& error,
                                  const std::filesystem::path& file);
};

} // namespace Kelmora::Common::Storage

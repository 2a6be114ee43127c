/*
 * Wraps the JSON library's writing and parsing so that its exceptions reach callers as one engine
 * exception type carrying the file's path.
 */
#include "packages/common/Runtime/Storage/StoredJson.h"

#include "engine/core/Exceptions.h"

#include <exception>

namespace Kelmora::Common::Storage {

std::string StoredJson::Dump(const nlohmann::ordered_json& json, const std::filesystem::path& file) {
    try {
        return json.dump();
    } catch (const nlohmann::ordered_json::exception& error) {
        Fail(error, file);
    }
}

nlohmann::ordered_json StoredJson::Parse(const std::string& text, const std::filesystem::path& file) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {
        Fail(error, file);
    }
}

// Call it only from inside a catch block: std::current_exception() is null elsewhere, and the
// original failure would be lost.
void StoredJson::Fail(const nlohmann::ordered_json::exception& error, const std::filesystem::path& file) {
    throw Engine::JsonException(error.what(), {}, file.string(), std::current_exception());
}

} // namespace Kelmora::Common::Storage

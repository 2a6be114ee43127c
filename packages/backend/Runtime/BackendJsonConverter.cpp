#include "packages/backend/Runtime/BackendJsonConverter.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::Backend {

std::string BackendJsonConverter::Serialize(const Engine::Json& value) {
    return value.dump();
}

Engine::Json BackendJsonConverter::Deserialize(const std::string& text) {
    if (text.empty())
        return Engine::Json(nullptr);
    try {
        return Engine::Json::parse(text);
    } catch (const Engine::Json::exception& error) {
        // A syntax error, or a number too large for a double ("1e999").
        throw Engine::JsonException(error.what());
    }
}

} // namespace Kelmora::Backend

#pragma once

#include "engine/assets/Json.h"

#include <string>

namespace Kelmora::NetworkClient {

// Turns payloads into JSON text and reply text into JSON values. Deserialize throws
// Engine::JsonException when the text is not well-formed JSON; other failures are its own.
class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;

    virtual std::string Serialize(const Engine::Json& value) = 0;
    virtual Engine::Json Deserialize(const std::string& text) = 0;
};

} // namespace Kelmora::NetworkClient

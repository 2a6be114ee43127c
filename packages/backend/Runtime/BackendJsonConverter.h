#pragma once

#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/IJsonConverter.h"

namespace Kelmora::Backend {

// The backend clients' converter: the JSON library's default text (no payload gives "null"), and replies
// read with its default settings (empty text gives no value; malformed text is a JsonException).
class BackendJsonConverter : public NetworkClient::IJsonConverter {
public:
    std::string Serialize(const Engine::Json& value) override;
    Engine::Json Deserialize(const std::string& text) override;
};

} // namespace Kelmora::Backend

ENGINE_TYPE_NAME(Kelmora::Backend::BackendJsonConverter, "Kelmora.Backend.BackendJsonConverter")

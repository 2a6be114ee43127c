#pragma once

#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/IJsonConverter.h"

namespace Kelmora::PingService {

// The ping client's converter: it writes no body for any payload and decodes no reply.
class PingServiceJsonConverter : public NetworkClient::IJsonConverter {
public:
    // Empty text, whatever the value.
    std::string Serialize(const Engine::Json& value) override;
    // No value (JSON null), whatever the text.
    Engine::Json Deserialize(const std::string& text) override;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::PingServiceJsonConverter, "Kelmora.PingService.PingServiceJsonConverter")

#pragma once

#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Kelmora::Logger {

// Bound with the logger for message formatting; it keeps the JSON serializer it is given and nothing
// reads it yet.
class MessageSerializer {
public:
    using JsonSerializer = std::function<std::string(const nlohmann::ordered_json&)>;

    explicit MessageSerializer(JsonSerializer jsonSerializer);

    // Compact text, the JSON library's default settings.
    static JsonSerializer DefaultJsonSerializer();

private:
    JsonSerializer jsonSerializer;
};

} // namespace Kelmora::Logger

ENGINE_TYPE_NAME(Kelmora::Logger::MessageSerializer, "Kelmora.Logger.MessageSerializer")

/*
 * Stores a JSON-to-text function and supplies a default one.
 */
#include "packages/logger/MessageSerializer.h"

#include <utility>

namespace Kelmora::Logger {

MessageSerializer::MessageSerializer(JsonSerializer jsonSerializer)
    : jsonSerializer(std::move(jsonSerializer)) {}

MessageSerializer::JsonSerializer MessageSerializer::DefaultJsonSerializer() {
    return [](const nlohmann::ordered_json& json) {
        // Without arguments dump writes a single line and throws on invalid UTF-8.
        return json.dump();
    };
}

} // namespace Kelmora::Logger

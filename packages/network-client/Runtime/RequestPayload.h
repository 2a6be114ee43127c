#pragma once

#include "engine/assets/Json.h"

#include <string>
#include <variant>

namespace Kelmora::NetworkClient {

// A request's payload: none, text (sent as it is) or an object in its JSON form.
using RequestPayload = std::variant<std::monostate, std::string, Engine::Json>;

inline bool IsTextPayload(const RequestPayload& payload) {
    return std::holds_alternative<std::string>(payload);
}

} // namespace Kelmora::NetworkClient

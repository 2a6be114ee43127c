#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Response/Base/Response.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Kelmora::Backend::Response {

// The registration reply: {"user":…,"auth":…}; `authToken` is the server's value the device's auth
// token is derived from.
class Registration : public Base::Response {
public:
    std::string userId;
    std::string authToken;
};

void from_json(const nlohmann::ordered_json& json, Registration& reply);

} // namespace Kelmora::Backend::Response

ENGINE_TYPE_NAME(Kelmora::Backend::Response::Registration, "Kelmora.Backend.Response.Registration")

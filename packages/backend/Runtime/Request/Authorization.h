#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Request/Profile.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Kelmora::Backend::Request {

// The full authorisation's body: {"user":…,"auth":…,"profile":{…}}.
struct Authorization {
    std::string userId;
    std::string authToken;
    Profile profile;
};

void to_json(nlohmann::ordered_json& json, const Authorization& request);

} // namespace Kelmora::Backend::Request

ENGINE_TYPE_NAME(Kelmora::Backend::Request::Authorization, "Kelmora.Backend.Request.Authorization")

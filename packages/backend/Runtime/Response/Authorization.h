#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Response/OAuthData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Kelmora::Backend::Response {

// The full authorisation's reply: the token members, then "player_id", "auth" and
// "exist_permanent_profile", which nothing uses.
class Authorization : public OAuthData {
public:
    std::string originalPlayerId;
    std::string originalAuthToken;
    bool hasPermanentProfile = false;
};

void from_json(const nlohmann::ordered_json& json, Authorization& reply);

} // namespace Kelmora::Backend::Response

ENGINE_TYPE_NAME(Kelmora::Backend::Response::Authorization, "Kelmora.Backend.Response.Authorization")

#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Response/Base/Response.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace Kelmora::Backend::Response {

// A token reply: {"token_type","access_token","refresh_token","expires_in","issued_at"}. Both times are
// Unix seconds: "expires_in" is the expiry itself, not a duration; "issued_at" the server's time of issue.
class OAuthData : public Base::Response {
public:
    std::string tokenType;
    std::string accessToken;
    std::string refreshToken;
    std::int64_t accessTokenExpireDataInSeconds = 0;
    std::int64_t serverTimeInSeconds = 0;
};

void from_json(const nlohmann::ordered_json& json, OAuthData& reply);

} // namespace Kelmora::Backend::Response

ENGINE_TYPE_NAME(Kelmora::Backend::Response::OAuthData, "Kelmora.Backend.Response.OAuthData")

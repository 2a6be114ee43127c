#include "packages/backend/Runtime/Response/OAuthData.h"

namespace Kelmora::Backend::Response {

void from_json(const nlohmann::ordered_json& json, OAuthData& reply) {
    Base::ReadMember(json, "token_type", reply.tokenType);
    Base::ReadMember(json, "access_token", reply.accessToken);
    Base::ReadMember(json, "refresh_token", reply.refreshToken);
    Base::ReadMember(json, "expires_in", reply.accessTokenExpireDataInSeconds);
    Base::ReadMember(json, "issued_at", reply.serverTimeInSeconds);
}

} // namespace Kelmora::Backend::Response

#include "packages/backend/Runtime/Response/Authorization.h"

namespace Kelmora::Backend::Response {

void from_json(const nlohmann::ordered_json& json, Authorization& reply) {
    from_json(json, static_cast<OAuthData&>(reply));
    Base::ReadMember(json, "player_id", reply.originalPlayerId);
    Base::ReadMember(json, "auth", reply.originalAuthToken);
    Base::ReadMember(json, "exist_permanent_profile", reply.hasPermanentProfile);
}

} // namespace Kelmora::Backend::Response

#include "packages/backend/Runtime/Response/Registration.h"

namespace Kelmora::Backend::Response {

void from_json(const nlohmann::ordered_json& json, Registration& reply) {
    Base::ReadMember(json, "user", reply.userId);
    Base::ReadMember(json, "auth", reply.authToken);
}

} // namespace Kelmora::Backend::Response

#include "packages/backend/Runtime/Request/Authorization.h"

namespace Kelmora::Backend::Request {

void to_json(nlohmann::ordered_json& json, const Authorization& request) {
    json = nlohmann::ordered_json::object();
    json["user"] = request.userId;
    json["auth"] = request.authToken;
    json["profile"] = request.profile;
}

} // namespace Kelmora::Backend::Request

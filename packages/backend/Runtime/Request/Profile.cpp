#include "packages/backend/Runtime/Request/Profile.h"

#include "engine/core/Application.h"

namespace Kelmora::Backend::Request {

Profile Profile::Create() {
    return Profile{Engine::SystemInfo::deviceUniqueIdentifier(), "android"};
}

void to_json(nlohmann::ordered_json& json, const Profile& profile) {
    json = nlohmann::ordered_json::object();
    json["device_id"] = profile.deviceId;
    json["platform"] = profile.platform;
}

} // namespace Kelmora::Backend::Request

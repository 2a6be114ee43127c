#pragma once

#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Kelmora::Backend::Request {

// The device as registration and authorisation describe it: {"device_id":…,"platform":…}.
struct Profile {
    // The platform's unique device identifier and the platform "android".
    static Profile Create();

    std::string deviceId;
    std::string platform;

    friend bool operator==(const Profile&, const Profile&) = default;
};

void to_json(nlohmann::ordered_json& json, const Profile& profile);

} // namespace Kelmora::Backend::Request

ENGINE_TYPE_NAME(Kelmora::Backend::Request::Profile, "Kelmora.Backend.Request.Profile")

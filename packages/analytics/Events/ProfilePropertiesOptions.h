#pragma once

#include "engine/assets/Fwd.h"

namespace Kelmora::Analytics::Events {

// Which device facts the permanent player profile carries; all off unless the settings asset sets them.
// `idfv` and `metadata` switch no member.
struct ProfilePropertiesOptions {
    static void Describe(Engine::TypeDescription<ProfilePropertiesOptions>& type);

    bool idfa = false;
    bool idfv = false;
    bool advId = false;
    bool appsflyerDeviceId = false;
    bool deviceId = false;
    bool platform = false;
    bool osVersion = false;
    bool deviceBrand = false;
    bool deviceModel = false;
    bool versionName = false;
    bool gameLang = false;
    bool deviceLang = false;
    bool metadata = false;

    friend bool operator==(const ProfilePropertiesOptions&, const ProfilePropertiesOptions&) = default;
};

} // namespace Kelmora::Analytics::Events

#include "engine/core/TypeName.h"
ENGINE_TYPE_NAME(Kelmora::Analytics::Events::ProfilePropertiesOptions, "Kelmora.Analytics.Events.ProfilePropertiesOptions")

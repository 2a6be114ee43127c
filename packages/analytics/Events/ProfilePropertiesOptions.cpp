#include "packages/analytics/Events/ProfilePropertiesOptions.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Analytics::Events {

void ProfilePropertiesOptions::Describe(Engine::TypeDescription<ProfilePropertiesOptions>& type) {
    type.Field("idfa", &ProfilePropertiesOptions::idfa)
        .Field("idfv", &ProfilePropertiesOptions::idfv)
        .Field("advId", &ProfilePropertiesOptions::advId)
        .Field("appsflyerDeviceId", &ProfilePropertiesOptions::appsflyerDeviceId)
        .Field("deviceId", &ProfilePropertiesOptions::deviceId)
        .Field("platform", &ProfilePropertiesOptions::platform)
        .Field("osVersion", &ProfilePropertiesOptions::osVersion)
        .Field("deviceBrand", &ProfilePropertiesOptions::deviceBrand)
        .Field("deviceModel", &ProfilePropertiesOptions::deviceModel)
        .Field("versionName", &ProfilePropertiesOptions::versionName)
        .Field("gameLang", &ProfilePropertiesOptions::gameLang)
        .Field("deviceLang", &ProfilePropertiesOptions::deviceLang)
        .Field("metadata", &ProfilePropertiesOptions::metadata);
}

} // namespace Kelmora::Analytics::Events

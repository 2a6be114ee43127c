/*
 * Builds the JSON body for creating a profile by extending the volatile profile's object with a
 * nested "info" object and the registration date. The option switches decide which device facts
 * appear in "info".
 */
#include "packages/analytics/Events/PermanentProfileEvent.h"

namespace Kelmora::Analytics::Events {

namespace {

// A switched-off fact leaves no key, while one that is on but unset gives an explicit null.
void WriteIfOn(Engine::Json& json, bool on, const char* name, const std::optional<std::string>& value) {
    if (!on)
        return;
    if (value)
        json[name] = *value;
    else
        json[name] = nullptr;
}

} // namespace

Engine::Json PermanentProfileEvent::Info::ToJson() const {
    Engine::Json json = Engine::Json::object();
    // These ids depend on the platform: on Android Idfa is never filled, so "idfa" is absent
    // rather than null.
    if (options.idfa)
        WriteIfSet(json, "idfa", Idfa);
    if (options.advId)
        WriteIfSet(json, "advertising_id", AdvId);
    WriteIfOn(json, options.appsflyerDeviceId, "appsflyer_device_id", AppsflyerDeviceId);
    WriteIfOn(json, options.deviceId, "device_id", DeviceId);
    WriteIfOn(json, options.platform, "platform", Platform);
    WriteIfOn(json, options.osVersion, "os_version", OSVersion);
    WriteIfOn(json, options.deviceBrand, "device_brand", DeviceBrand);
    WriteIfOn(json, options.deviceModel, "device_model", DeviceModel);
    WriteIfOn(json, options.versionName, "version_name", VersionName);
    WriteIfOn(json, options.gameLang, "game_language", GameLang);
    WriteIfOn(json, options.deviceLang, "device_language", DeviceLang);
    return json;
}

Engine::Json PermanentProfileEvent::ToJson() const {
    Engine::Json json = VolatileProfileEvent::ToJson();
    // Written even with every switch off, as an empty object.
    json["info"] = info.ToJson();
    WriteIfSet(json, "register_date", registerDate);
    return json;
}

} // namespace Kelmora::Analytics::Events

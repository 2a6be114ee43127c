#include "packages/analytics/Events/VolatileProfileEvent.h"

namespace Kelmora::Analytics::Events {

void WriteIfSet(Engine::Json& json, const char* name, const std::optional<std::string>& value) {
    if (value)
        json[name] = *value;
}

Engine::Json VolatileProfileEvent::ToJson() const {
    Engine::Json json = Engine::Json::object();
    WriteIfSet(json, "payer_type", payerType);
    WriteIfSet(json, "payer_status", payerStatus);
    WriteIfSet(json, "game_language", gameLang);
    WriteIfSet(json, "version_code", versionCode);
    WriteIfSet(json, "os_version", osVersion);
    WriteIfSet(json, "app_version", appVersion);
    return json;
}

} // namespace Kelmora::Analytics::Events

#pragma once

#include "engine/assets/Json.h"

#include <optional>
#include <string>

namespace Kelmora::Analytics::Events {

// The body of the profile update (PUT): the facts that may change between versions. Unset members are
// left out of the JSON.
class VolatileProfileEvent {
public:
    virtual ~VolatileProfileEvent() = default;

    virtual Engine::Json ToJson() const;

    std::optional<std::string> payerType;
    std::optional<std::string> payerStatus;
    std::optional<std::string> gameLang;
    std::optional<std::string> versionCode;
    std::optional<std::string> osVersion;
    std::optional<std::string> appVersion;
};

// Writes `value` under `name` when it is set.
void WriteIfSet(Engine::Json& json, const char* name, const std::optional<std::string>& value);

} // namespace Kelmora::Analytics::Events

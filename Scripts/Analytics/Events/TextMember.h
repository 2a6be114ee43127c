#pragma once

#include "engine/assets/Json.h"

#include <optional>
#include <string>

namespace Game::Analytics::Events {

// A text member of an event: written as its text, or as null while unset.
inline void WriteTextMember(Engine::Json& json, const char* name, const std::optional<std::string>& value) {
    if (value)
        json[name] = *value;
    else
        json[name] = nullptr;
}

} // namespace Game::Analytics::Events

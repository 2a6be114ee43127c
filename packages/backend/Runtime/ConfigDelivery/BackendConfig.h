#pragma once

#include "engine/assets/Json.h"
#include "engine/core/TypeName.h"

#include <map>
#include <string>

namespace Kelmora::Backend::ConfigDelivery {

// A remote configuration: its hash and its settings, {"configHash": "...", "settings": {"key": "value"}}.
// Missing members read as empty.
struct BackendConfig {
    std::string configHash;
    std::map<std::string, std::string> settings;

    friend bool operator==(const BackendConfig&, const BackendConfig&) = default;
};

void from_json(const Engine::Json& json, BackendConfig& config);
void to_json(Engine::Json& json, const BackendConfig& config);

} // namespace Kelmora::Backend::ConfigDelivery

ENGINE_TYPE_NAME(Kelmora::Backend::ConfigDelivery::BackendConfig, "Kelmora.Backend.ConfigDelivery.BackendConfig")

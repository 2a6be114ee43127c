#pragma once

#include <memory>
#include <string>
#include <variant>

namespace Engine::Sdk {

class PlatformBridgeObject;

// A value handed to or returned by a platform call: none, text or a platform object.
using PlatformBridgeValue = std::variant<std::monostate, std::string, std::shared_ptr<PlatformBridgeObject>>;

} // namespace Engine::Sdk

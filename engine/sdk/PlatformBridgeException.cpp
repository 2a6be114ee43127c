/*
 * Hands the message to the Exception base and returns both type names as views of string literals,
 * which stay valid throughout.
 */
#include "engine/sdk/PlatformBridgeException.h"

namespace Engine::Sdk {

PlatformBridgeException::PlatformBridgeException(std::string message) : Exception(std::move(message)) {}

std::string_view PlatformBridgeException::TypeName() const noexcept {
    return "PlatformBridgeException";
}

std::string_view PlatformBridgeException::FullTypeName() const noexcept {
    return "Engine.Sdk.PlatformBridgeException";
}

} // namespace Engine::Sdk

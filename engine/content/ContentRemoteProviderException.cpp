/*
 * Hands the message, location and cause of a failed remote fetch straight to
 * ContentProviderException and reports its own type names.
 */
#include "engine/content/ContentRemoteProviderException.h"

namespace Engine::Content {

ContentRemoteProviderException::ContentRemoteProviderException(std::string message)
    : ContentProviderException(std::move(message), nullptr) {}

ContentRemoteProviderException::ContentRemoteProviderException(std::string message,
                                                               std::shared_ptr<const ResourceLocation> location,
                                                               std::exception_ptr innerException)
    : ContentProviderException(std::move(message), std::move(location), std::move(innerException)) {}

// Both names are views of string literals, so they stay valid after the exception object is gone.
std::string_view ContentRemoteProviderException::TypeName() const noexcept {
    return "ContentRemoteProviderException";
}

std::string_view ContentRemoteProviderException::FullTypeName() const noexcept {
    return "Engine.Content.ContentRemoteProviderException";
}

} // namespace Engine::Content

/*
 * Adds the failing location to an operation error, sharing its ownership so that it outlives the
 * operation that threw. Message and inner exception go to the base class, and the overridden names
 * identify the more specific type.
 */
#include "engine/content/ContentProviderException.h"

namespace Engine::Content {

ContentProviderException::ContentProviderException(std::string message,
                                                   std::shared_ptr<const ResourceLocation> location,
                                                   std::exception_ptr innerException)
    : ContentOperationException(std::move(message), std::move(innerException)), location(std::move(location)) {}

std::string_view ContentProviderException::TypeName() const noexcept {
    return "ContentProviderException";
}

std::string_view ContentProviderException::FullTypeName() const noexcept {
    return "Engine.Content.ContentProviderException";
}

} // namespace Engine::Content

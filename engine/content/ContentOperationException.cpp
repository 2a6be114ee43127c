/*
 * Passes message and inner exception to the base and reports the type's names, which derived
 * exceptions override. The names are string literals, so the returned views stay valid after the
 * exception is gone.
 */
#include "engine/content/ContentOperationException.h"

namespace Engine::Content {

ContentOperationException::ContentOperationException(std::string message, std::exception_ptr innerException)
    : Exception(std::move(message), std::move(innerException)) {}

std::string_view ContentOperationException::TypeName() const noexcept {
    return "ContentOperationException";
}

std::string_view ContentOperationException::FullTypeName() const noexcept {
    return "Engine.Content.ContentOperationException";
}

} // namespace Engine::Content

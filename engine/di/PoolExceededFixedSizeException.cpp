/*
 * Passes the message on to Exception and reports the type's name in two fixed forms, the bare
 * class name and the dotted one.
 */
#include "engine/di/PoolExceededFixedSizeException.h"

namespace Engine::DI {

PoolExceededFixedSizeException::PoolExceededFixedSizeException(std::string message)
    : Exception(std::move(message)) {}

std::string_view PoolExceededFixedSizeException::TypeName() const noexcept {
    return "PoolExceededFixedSizeException";
}

std::string_view PoolExceededFixedSizeException::FullTypeName() const noexcept {
    return "Engine.DI.PoolExceededFixedSizeException";
}

} // namespace Engine::DI

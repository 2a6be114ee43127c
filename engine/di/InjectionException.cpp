#include "engine/di/InjectionException.h"

namespace Engine::DI {

InjectionException::InjectionException(std::string message, std::exception_ptr innerException)
    : Exception(std::move(message), std::move(innerException)) {}

std::string_view InjectionException::TypeName() const noexcept {
    return "InjectionException";
}

std::string_view InjectionException::FullTypeName() const noexcept {
    return "Engine.DI.InjectionException";
}

} // namespace Engine::DI

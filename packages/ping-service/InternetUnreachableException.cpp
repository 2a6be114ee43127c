/*
 * Builds the exception with a fixed message and returns its type names from string literals, so
 * those views stay valid after the exception is gone.
 */
#include "packages/ping-service/InternetUnreachableException.h"

namespace Kelmora::PingService {

InternetUnreachableException::InternetUnreachableException() : Engine::Exception("Ошибка соединения с интернетом") {}

std::string_view InternetUnreachableException::TypeName() const noexcept {
    return "InternetUnreachableException";
}

std::string_view InternetUnreachableException::FullTypeName() const noexcept {
    return "Kelmora.PingService.InternetUnreachableException";
}

} // namespace Kelmora::PingService

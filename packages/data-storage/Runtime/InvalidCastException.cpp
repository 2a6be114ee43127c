#include "packages/data-storage/Runtime/InvalidCastException.h"

namespace Kelmora::DataStorage {

InvalidCastException::InvalidCastException() : SystemException("Specified cast is not valid.") {}

InvalidCastException::InvalidCastException(std::string message, std::exception_ptr innerException)
    : SystemException(std::move(message), std::move(innerException)) {}

std::string_view InvalidCastException::TypeName() const noexcept {
    return "InvalidCastException";
}

std::string_view InvalidCastException::FullTypeName() const noexcept {
    return "System.InvalidCastException";
}

} // namespace Kelmora::DataStorage

/*
 * Builds the error for an unknown content key and supplies its type names for logs.
 */
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"

namespace Kelmora::AddressableAssets::Exceptions {

// The base class is initialised before the member, so the message copies the key before it is
// moved into the field.
InvalidGuidAddressableException::InvalidGuidAddressableException(std::string key, std::exception_ptr innerException)
    : Engine::Exception("Unable to load an addressable asset with key " + key, std::move(innerException)),
      key(std::move(key)) {}

std::string_view InvalidGuidAddressableException::TypeName() const noexcept {
    return Engine::TypeName<InvalidGuidAddressableException>();
}

std::string_view InvalidGuidAddressableException::FullTypeName() const noexcept {
    return Engine::FullTypeName<InvalidGuidAddressableException>();
}

} // namespace Kelmora::AddressableAssets::Exceptions

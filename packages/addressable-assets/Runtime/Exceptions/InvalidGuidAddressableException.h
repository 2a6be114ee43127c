#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::AddressableAssets::Exceptions {

// A content key that no loaded catalog knows.
// Message: "Unable to load an addressable asset with key <key>".
class InvalidGuidAddressableException : public Engine::Exception {
public:
    InvalidGuidAddressableException(std::string key, std::exception_ptr innerException);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

    const std::string key;
};

} // namespace Kelmora::AddressableAssets::Exceptions

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Exceptions::InvalidGuidAddressableException,
                 "Kelmora.AddressableAssets.Exceptions.InvalidGuidAddressableException")

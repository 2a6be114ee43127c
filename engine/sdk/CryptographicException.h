#pragma once

#include "engine/core/Exceptions.h"

namespace Engine::Sdk {

// A cryptographic operation failed: protected data that does not authenticate (wrong key, changed bytes,
// other associated data), or the crypto library refusing a call.
class CryptographicException : public Exception {
public:
    explicit CryptographicException(std::string message) : Exception(std::move(message)) {}

    std::string_view TypeName() const noexcept override { return "CryptographicException"; }
    std::string_view FullTypeName() const noexcept override {
        return "System.Security.Cryptography.CryptographicException";
    }
};

} // namespace Engine::Sdk

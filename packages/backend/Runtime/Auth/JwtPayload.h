#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Backend::Auth {

// What the backend reads from a token's payload: its issuer.
struct JwtPayload {
    std::string iss;

    friend bool operator==(const JwtPayload&, const JwtPayload&) = default;
    // "JwtPayload { iss = … }"
    std::string ToString() const { return "JwtPayload { iss = " + iss + " }"; }
};

} // namespace Kelmora::Backend::Auth

ENGINE_TYPE_NAME(Kelmora::Backend::Auth::JwtPayload, "Kelmora.Backend.Auth.JwtPayload")

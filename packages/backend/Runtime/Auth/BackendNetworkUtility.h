#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Auth/JwtPayload.h"

#include <string>

namespace Kelmora::Backend::Auth {

// Token helpers of the session and the OAuth delegate.
class BackendNetworkUtility {
public:
    // The device's auth token: MD5 of the device id followed by the server's auth value.
    std::string GenerateAuthToken(const std::string& deviceId, const std::string& authToken) const;
    // The MD5 digest of the text's UTF-8 bytes in lowercase hexadecimal, 32 characters.
    std::string ConvertToMd5(const std::string& text) const;
    // The payload of a three-part token (header.payload.signature, the payload Base64url JSON). Never
    // throws: a token that is empty, not three parts, or whose payload is not Base64 JSON with a text
    // "iss" gives an empty issuer.
    JwtPayload DecodeToken(const std::string& token) const;
    // Base64url to Base64: "-" to "+", "_" to "/", then "=" until the length is a multiple of 4.
    std::string AlignToBase64Format(std::string text) const;
};

} // namespace Kelmora::Backend::Auth

ENGINE_TYPE_NAME(Kelmora::Backend::Auth::BackendNetworkUtility, "Kelmora.Backend.Auth.BackendNetworkUtility")

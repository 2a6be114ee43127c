#pragma once

#include <optional>
#include <string>

namespace Kelmora::Backend::Session {

// The protected form of the session's credentials at rest: Base64 of a 4-byte marker, then the key
// store's sealed bytes (nonce, AES-256-GCM ciphertext, tag) under the alias "SessionData", with the
// member's name as associated data, so a value moved to another member does not open.
class SessionProtection {
public:
    SessionProtection() = delete;

    static constexpr const char* KeyAlias = "SessionData";
    static constexpr char Marker[4] = {'\xA7', 'K', 'S', '\x01'};

    static std::string Protect(const std::string& member, const std::string& value);
    // A value in protected form (Base64 that decodes to the marker) is opened, which throws
    // CryptographicException when it does not authenticate; any other text is a plain value of an older
    // file and comes back as it is.
    static std::string Unprotect(const std::string& member, const std::string& stored);
    static bool IsProtected(const std::string& stored);
};

} // namespace Kelmora::Backend::Session

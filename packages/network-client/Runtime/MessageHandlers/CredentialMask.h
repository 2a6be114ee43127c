#pragma once

#include <string>

namespace Kelmora::NetworkClient::MessageHandlers {

// Keeps credentials out of log lines. A text rule, not a JSON reader, so it also masks malformed JSON.
namespace CredentialMask {

// What stands for a masked credential.
inline constexpr const char* Masked = "***";

// The values of the members "auth", "access_token" and "refresh_token" (quoted, bare or cut off) replaced by
// "***": {"auth":"abc","n":1} gives {"auth":"***","n":1}. A text that is one bare token (three
// dot-separated base64url parts, quoted or not, as the refresh service takes it) is masked whole.
std::string MaskTokens(const std::string& text);
// An "Authorization" header value: its scheme kept, the credential masked ("Bearer ***").
std::string MaskAuthorization(const std::string& value);

} // namespace CredentialMask

} // namespace Kelmora::NetworkClient::MessageHandlers

/*
 * Wraps credentials in a recognisable sealed form and unwraps them again. Protect seals first and
 * puts the marker in front before encoding; SealedOf undoes the encoding and strips the marker,
 * and both Unprotect and IsProtected rely on it to tell sealed values from plain text.
 */
#include "packages/backend/Runtime/Session/SessionProtection.h"

#include "engine/sdk/Base64.h"
#include "engine/sdk/KeyStore.h"

#include <string_view>

namespace Kelmora::Backend::Session {

namespace {

// Marker has no terminating zero, so the length is given explicitly.
constexpr std::string_view MarkerText(SessionProtection::Marker, sizeof SessionProtection::Marker);

// The sealed bytes of a protected value; none for any other text.
std::optional<std::string> SealedOf(const std::string& stored) {
    std::optional<std::string> bytes = Engine::Sdk::Base64::Decode(stored);
    if (!bytes || bytes->size() < MarkerText.size() || std::string_view(*bytes).substr(0, MarkerText.size()) != MarkerText)
        return std::nullopt;
    return bytes->substr(MarkerText.size());
}

} // namespace

std::string SessionProtection::Protect(const std::string& member, const std::string& value) {
    const std::string sealed = Engine::Sdk::KeyStore::ForPersistentData().Protect(KeyAlias, value, member);
    return Engine::Sdk::Base64::Encode(std::string(MarkerText) + sealed);
}

std::string SessionProtection::Unprotect(const std::string& member, const std::string& stored) {
    const std::optional<std::string> sealed = SealedOf(stored);
    if (!sealed)
        return stored;
    return Engine::Sdk::KeyStore::ForPersistentData().Unprotect(KeyAlias, *sealed, member);
}

// Checks the form only; the value is not opened, so true does not mean that Unprotect will
// succeed.
bool SessionProtection::IsProtected(const std::string& stored) {
    return SealedOf(stored).has_value();
}

} // namespace Kelmora::Backend::Session

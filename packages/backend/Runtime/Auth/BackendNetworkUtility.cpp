/*
 * Derives device auth tokens by hashing and reads the issuer out of a JWT. DecodeToken cuts out
 * the middle part, has AlignToBase64Format restore standard Base64, then decodes and parses it,
 * with each failed step ending in an empty payload. The methods keep no state, so calls are
 * independent of each other.
 */
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"

#include "engine/content/ContentHash.h"
#include "engine/sdk/Base64.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Kelmora::Backend::Auth {

std::string BackendNetworkUtility::GenerateAuthToken(const std::string& deviceId, const std::string& authToken) const {
    return ConvertToMd5(deviceId + authToken);
}

std::string BackendNetworkUtility::ConvertToMd5(const std::string& text) const {
    std::string hex = Engine::Content::ContentHash::Md5Hex(text);
    if (hex.size() < 32)
        hex.insert(0, 32 - hex.size(), '0');
    return hex;
}

JwtPayload BackendNetworkUtility::DecodeToken(const std::string& token) const {
    const std::size_t first = token.find('.');
    // The npos test comes first because npos + 1 wraps to 0 and would restart the search. For
    // "a.b.c" the dots are at 1 and 3, so the payload is the one character at 2.
    const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos)
        return {};
    const std::optional<std::string> text =
        Engine::Sdk::Base64::Decode(AlignToBase64Format(token.substr(first + 1, second - first - 1)));
    if (!text)
        return {};
    // With exceptions turned off, malformed JSON gives a discarded value, which the object test
    // below rejects.
    const nlohmann::json payload = nlohmann::json::parse(*text, nullptr, false);
    if (!payload.is_object())
        return {};
    const auto issuer = payload.find("iss");
    if (issuer == payload.end() || !issuer->is_string())
        return {};
    return JwtPayload{issuer->get<std::string>()};
}

std::string BackendNetworkUtility::AlignToBase64Format(std::string text) const {
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    // Six characters gain two "=" to reach eight; a length already divisible by 4, zero included,
    // gains none.
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

} // namespace Kelmora::Backend::Auth

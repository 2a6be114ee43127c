#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"

#include <array>
#include <string_view>

namespace Kelmora::NetworkClient::MessageHandlers::CredentialMask {

namespace {

constexpr std::array<std::string_view, 3> TokenMembers = {"\"auth\"", "\"access_token\"", "\"refresh_token\""};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The length of the member name quoted at `at`, or 0 when none of the token members starts there.
std::size_t TokenMemberAt(std::string_view text, std::size_t at) {
    for (std::string_view name : TokenMembers)
        if (text.substr(at, name.size()) == name)
            return name.size();
    return 0;
}

// Where the value that starts at `at` ends: after its closing quote (or at the end of a cut text), or at
// the next separator for a bare value.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (text[at] == '"') {
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    std::size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsSpace(text[i]))
        ++i;
    return i;
}

} // namespace

std::string MaskTokens(const std::string& source) {
    const std::string_view text = source;
    std::string masked;
    masked.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t name = text[i] == '"' ? TokenMemberAt(text, i) : 0;
        if (name == 0) {
            masked += text[i++];
            continue;
        }
        std::size_t at = i + name;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size() || text[at] != ':') {
            masked.append(text.substr(i, name));
            i += name;
            continue;
        }
        ++at;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        masked.append(text.substr(i, at - i));
        if (at < text.size()) {
            masked += '"';
            masked += Masked;
            masked += '"';
            at = ValueEnd(text, at);
        }
        i = at;
    }
    return masked;
}

std::string MaskAuthorization(const std::string& value) {
    const std::size_t space = value.find(' ');
    if (space == std::string::npos)
        return Masked;
    return value.substr(0, space + 1) + Masked;
}

} // namespace Kelmora::NetworkClient::MessageHandlers::CredentialMask

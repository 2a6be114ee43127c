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

// Where the quoted text that starts at `at` ends: after its closing quote, or at the end of a cut text.
std::size_t QuotedEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// Where the object or array that opens at `at` ends: after the bracket that closes it (brackets inside
// quoted texts do not count), or at the end of a cut text. Its members go with it, credentials and all.
std::size_t NestedEnd(std::string_view text, std::size_t at) {
    std::size_t depth = 0;
    for (std::size_t i = at; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = QuotedEnd(text, i);
            continue;
        }
        if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && --depth == 0)
            return i + 1;
        ++i;
    }
    return text.size();
}

// Where the value that starts at `at` ends: a quoted text or a nested value as a whole, a bare value at
// the next separator.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (text[at] == '"')
        return QuotedEnd(text, at);
    if (text[at] == '{' || text[at] == '[')
        return NestedEnd(text, at);
    std::size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsSpace(text[i]))
        ++i;
    return i;
}

bool IsTokenCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '=';
}

// A body that is one bare token, as the refresh service takes it: three dot-separated base64url parts,
// perhaps quoted as a JSON text, perhaps padded with spaces.
bool IsBareToken(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    int parts = 1;
    std::size_t partLength = 0;
    for (char c : text) {
        if (c == '.') {
            if (partLength == 0)
                return false;
            ++parts;
            partLength = 0;
        } else if (IsTokenCharacter(c)) {
            ++partLength;
        } else {
            return false;
        }
    }
    return parts == 3 && partLength > 0;
}

} // namespace

std::string MaskTokens(const std::string& source) {
    const std::string_view text = source;
    if (IsBareToken(text))
        return Masked;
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

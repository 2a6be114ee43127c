#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Sdk {

// Standard Base64 (RFC 4648 alphabet, "=" padding) through OpenSSL's EVP block coder.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::string_view bytes);
    // The bytes of a padded Base64 text; none when the text is not one (a character outside the alphabet,
    // whitespace, a length that is not a multiple of 4, padding anywhere but at the end). "" gives "".
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace Engine::Sdk

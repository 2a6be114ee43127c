#include "engine/sdk/Base64.h"

#include <openssl/evp.h>

#include <vector>

namespace Engine::Sdk {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The number of padding characters of a well-formed text, or -1 when it is not one. EVP_DecodeBlock
// itself skips surrounding whitespace and counts padding as zero bytes, so the shape is checked here.
int PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0)
        return -1;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i + padding < text.size(); ++i)
        if (!IsAlphabet(text[i]))
            return -1;
    return static_cast<int>(padding);
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length));
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    const int padding = PaddingOf(text);
    if (padding < 0)
        return std::nullopt;
    if (text.empty())
        return std::string();
    std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
    const int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < padding)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length - padding));
}

} // namespace Engine::Sdk

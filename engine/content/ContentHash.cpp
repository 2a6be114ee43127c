/*
 * Computes MD5 through OpenSSL's EVP interface, for bytes in memory or for a file read in chunks.
 * Both paths start a context, feed it and finish with Hex.
 */
#include "engine/content/ContentHash.h"

#include "engine/core/Exceptions.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace Engine::Content {

namespace {

struct DigestContext {
    DigestContext() : context(EVP_MD_CTX_new()) {
        if (context == nullptr || EVP_DigestInit_ex(context, EVP_md5(), nullptr) != 1)
            throw InvalidOperationException("OpenSSL could not start an MD5 digest.");
    }
    ~DigestContext() { EVP_MD_CTX_free(context); }
    // The struct owns a raw context, so a copy would free it twice.
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;

    void Update(const char* data, std::size_t size) { EVP_DigestUpdate(context, data, size); }
    // Finishes the digest, so it is called once, after the last Update. Each byte gives two
    // digits, high half first: 0xA7 becomes "a7", and the 16 bytes of an MD5 become 32 characters.
    std::string Hex() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        EVP_DigestFinal_ex(context, digest.data(), &length);
        static constexpr char Digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned int i = 0; i < length; ++i) {
            text += Digits[digest[i] >> 4];
            text += Digits[digest[i] & 0xF];
        }
        return text;
    }

    EVP_MD_CTX* context;
};

} // namespace

std::string ContentHash::Md5Hex(std::string_view bytes) {
    DigestContext digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.Hex();
}

std::string ContentHash::Md5HexOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw IOException("Cannot read " + file.string() + ".");
    DigestContext digest;
    std::array<char, 65536> buffer{};
    // The last read usually comes up short and ends the loop, yet its gcount bytes still count:
    // 70000 bytes arrive as 65536 and then 4464. An empty file adds nothing.
    while (in) {
        in.read(buffer.data(), buffer.size());
        digest.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end sets eof and fail, but not bad, so only a real read error throws here.
    if (in.bad())
        throw IOException("Cannot read " + file.string() + ".");
    return digest.Hex();
}

} // namespace Engine::Content

// BackendNetworkUtility::DecodeToken of any text as a token. It never throws: a token it cannot read
// gives an empty issuer. A token made of a payload {"iss": text} gives that text back.

#include "fuzz/FuzzSupport.h"

#include "engine/sdk/Base64.h"
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <string>

namespace {

// Base64url without padding, as tokens carry their parts.
std::string Base64Url(const std::string& bytes) {
    std::string text = Engine::Sdk::Base64::Encode(bytes);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    text.erase(text.find_last_not_of('=') + 1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string text = Fuzz::Text(data, size);
    const Kelmora::Backend::Auth::BackendNetworkUtility utility;
    try {
        (void)utility.DecodeToken(text);
        // The bytes as the issuer, when they are text the JSON library can write.
        std::string payload;
        try {
            payload = nlohmann::json{{"iss", text}}.dump();
        } catch (const nlohmann::json::exception&) {
            return 0;
        }
        const std::string token = "eyJhbGciOiJIUzI1NiJ9." + Base64Url(payload) + ".c2ln";
        Fuzz::Expect(utility.DecodeToken(token).iss == text, "a token's issuer does not come back");
    } catch (const std::exception& escaped) {
        Fuzz::Expect(false, std::string("DecodeToken threw: ") + escaped.what());
    }
    return 0;
}

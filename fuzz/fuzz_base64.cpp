// Engine::Sdk::Base64::Decode of any text: a text it takes encodes back to a text that decodes to the
// same bytes, within three bytes per four characters; any bytes survive Encode then Decode.

#include "fuzz/FuzzSupport.h"

#include "engine/sdk/Base64.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string text = Fuzz::Text(data, size);
    Fuzz::ExpectCleanRefusal([&] {
        const std::optional<std::string> decoded = Engine::Sdk::Base64::Decode(text);
        if (decoded) {
            Fuzz::Expect(text.size() % 4 == 0 && decoded->size() <= text.size() / 4 * 3,
                         "Base64 took a text of the wrong length or gave too many bytes");
            Fuzz::Expect(Engine::Sdk::Base64::Decode(Engine::Sdk::Base64::Encode(*decoded)) == decoded,
                         "decoded bytes do not survive Encode then Decode");
        }
        const std::string encoded = Engine::Sdk::Base64::Encode(text);
        Fuzz::Expect(encoded.size() == (text.size() + 2) / 3 * 4, "Base64 text of the wrong length");
        Fuzz::Expect(Engine::Sdk::Base64::Decode(encoded) == text, "bytes do not survive Encode then Decode");
    });
    return 0;
}

// The backend's reply records as the backend reads a reply body: BackendJsonConverter::Deserialize, then
// Registration, OAuthData and Authorization from the value. A body is refused only with the project's
// exception family or the JSON library's own error (which the backend turns into a JsonException);
// anything else escaping is a finding.

#include "fuzz/FuzzSupport.h"

#include "engine/assets/Json.h"
#include "packages/backend/Runtime/BackendJsonConverter.h"
#include "packages/backend/Runtime/Response/Authorization.h"
#include "packages/backend/Runtime/Response/OAuthData.h"
#include "packages/backend/Runtime/Response/Registration.h"

#include <string>

namespace {

template <class T>
void Read(const Engine::Json& value) {
    try {
        (void)value.get<T>();
    } catch (const Engine::Json::exception&) {
        // The backend's refusal: it reports the reply as a JsonException.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string body = Fuzz::Text(data, size);
    Fuzz::ExpectCleanRefusal([&] {
        Kelmora::Backend::BackendJsonConverter converter;
        const Engine::Json value = converter.Deserialize(body);
        if (!value.is_object())
            return;
        Read<Kelmora::Backend::Response::Registration>(value);
        Read<Kelmora::Backend::Response::OAuthData>(value);
        Read<Kelmora::Backend::Response::Authorization>(value);
    });
    return 0;
}

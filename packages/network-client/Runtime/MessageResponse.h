#pragma once

#include "engine/assets/Json.h"
#include "packages/network-client/Runtime/IResponse.h"

namespace Kelmora::NetworkClient {

// A reply as the handlers pass it outward, with the value the caller asked for: a JSON string for text,
// the decoded JSON for a typed request, or none.
class MessageResponse : public IResponse {
public:
    MessageResponse() = default;
    // The send and offline handlers' form.
    MessageResponse(std::optional<std::string> content, std::int64_t responseCode,
                    std::optional<ResponseHeaderMap> responseHeaders, std::string error);
    // A decoded reply: code, headers and error from `response`, its content unless `content` is given.
    MessageResponse(const IResponse& response, std::optional<Engine::Json> value,
                    std::optional<std::string> content = std::nullopt);

    const std::optional<Engine::Json>& Value() const { return value; }
    const std::optional<std::string>& Content() const override { return content; }
    std::int64_t ResponseCode() const override { return responseCode; }
    const std::optional<ResponseHeaderMap>& ResponseHeaders() const override { return responseHeaders; }
    const std::string& Error() const override { return error; }
    // The headers hold "Content-Encoding" equal to "gzip" (exact comparison of the value).
    bool IsCompressed() const;

private:
    std::optional<Engine::Json> value;
    std::optional<std::string> content;
    std::int64_t responseCode = 0;
    std::optional<ResponseHeaderMap> responseHeaders;
    std::string error;
};

} // namespace Kelmora::NetworkClient

/*
 * Builds replies either from raw transfer results or from an earlier reply plus a decoded value,
 * and tells whether the headers mark the content as gzip.
 */
#include "packages/network-client/Runtime/MessageResponse.h"

#include "packages/network-client/Runtime/NetworkConstants.h"

namespace Kelmora::NetworkClient {

MessageResponse::MessageResponse(std::optional<std::string> content, std::int64_t responseCode,
                                 std::optional<ResponseHeaderMap> responseHeaders, std::string error)
    : content(std::move(content)), responseCode(responseCode), responseHeaders(std::move(responseHeaders)),
      error(std::move(error)) {}

// Presence decides, not length: a given empty string replaces the response's content, while
// nullopt keeps it.
MessageResponse::MessageResponse(const IResponse& response, std::optional<Engine::Json> value,
                                 std::optional<std::string> content)
    : value(std::move(value)), content(content ? std::move(content) : response.Content()),
      responseCode(response.ResponseCode()), responseHeaders(response.ResponseHeaders()), error(response.Error()) {}

bool MessageResponse::IsCompressed() const {
    if (!responseHeaders)
        return false;
    // A reply with headers but no such entry counts as uncompressed, and so does a value such as
    // "GZIP".
    auto found = responseHeaders->find(NetworkConstants::ContentEncodingHeader);
    return found != responseHeaders->end() && found->second == NetworkConstants::GzipContentEncoding;
}

} // namespace Kelmora::NetworkClient

/*
 * Packs a transfer's result kind, status, error text, body and headers into one exception, so a
 * caller can still read the reply after the transfer is gone.
 */
#include "engine/web/WebRequestException.h"

#include "engine/web/WebTransfer.h"

namespace Engine::Web {

namespace {
std::string MessageOf(const std::string& error, const std::string& text) {
    return text.empty() ? error : error + "\n" + text;
}
} // namespace

// The base is built before the members, so MessageOf reads both strings while they are whole; only
// then are they moved.
WebRequestException::WebRequestException(WebResult result, std::int64_t responseCode, std::string error,
                                         std::string text, WebHeaders responseHeaders)
    : Exception(MessageOf(error, text)), result(result), responseCode(responseCode), error(std::move(error)),
      text(std::move(text)), responseHeaders(std::move(responseHeaders)) {}

// A transfer still in progress is not a success either and would throw, so call this once it is
// done.
void WebRequestException::ThrowUnlessSuccess(const WebTransfer& transfer) {
    const WebResult result = transfer.Result();
    if (result == WebResult::Success)
        return;
    throw WebRequestException(result, transfer.HttpStatus(), transfer.ResultError(), transfer.Body(),
                              transfer.ResponseHeaders());
}

std::string_view WebRequestException::TypeName() const noexcept {
    return "WebRequestException";
}

std::string_view WebRequestException::FullTypeName() const noexcept {
    return "Engine.Web.WebRequestException";
}

} // namespace Engine::Web

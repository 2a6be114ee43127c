#pragma once

#include "engine/core/Exceptions.h"
#include "engine/web/WebHeaders.h"
#include "engine/web/WebResult.h"

#include <cstdint>
#include <string>

namespace Engine::Web {

class WebTransfer;

// A web request that did not succeed: its result kind, the HTTP status (0 when no reply came), the error
// text, the reply text and the reply headers. Message() is the error text, then a line break and the reply
// text when there is one.
class WebRequestException : public Exception {
public:
    WebRequestException(WebResult result, std::int64_t responseCode, std::string error, std::string text,
                        WebHeaders responseHeaders);

    // Throws the failure of a finished transfer that did not succeed; nothing otherwise.
    static void ThrowUnlessSuccess(const WebTransfer& transfer);

    WebResult Result() const { return result; }
    std::int64_t ResponseCode() const { return responseCode; }
    const std::string& Error() const { return error; }
    const std::string& Text() const { return text; }
    const WebHeaders& ResponseHeaders() const { return responseHeaders; }

    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    WebResult result;
    std::int64_t responseCode;
    std::string error;
    std::string text;
    WebHeaders responseHeaders;
};

} // namespace Engine::Web

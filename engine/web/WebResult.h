#pragma once

#include <string_view>

namespace Engine::Web {

// How a finished web request ended.
enum class WebResult {
    InProgress,
    Success,
    // No connection was made or kept: refused, reset, unresolved, or past its timeout.
    ConnectionError,
    // The server answered with an HTTP status of 400 or above.
    ProtocolError,
    // The reply came but could not be decoded.
    DataProcessingError,
};

std::string_view ToString(WebResult result);

} // namespace Engine::Web

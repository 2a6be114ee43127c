#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Web {

// What one transfer fetches and where its body goes. Only http, https and file URLs are accepted.
struct WebTransferRequest {
    std::string url;
    // The reply body is written here (the file is created or truncated when the transfer starts). Empty:
    // the body is kept in memory (WebTransfer::Body), and a gzip reply is inflated there.
    std::filesystem::path bodyFile;
    // Extra request header lines, "Name: value".
    std::vector<std::string> headers;
    // "GET" when empty.
    std::string method{};
    // Raw bytes sent as the request body, with no content type of their own.
    std::optional<std::string> upload{};
    // Seconds of the engine clock after which the transfer ends as timed out; 0 means none.
    double timeoutSeconds = 0.0;
};

} // namespace Engine::Web

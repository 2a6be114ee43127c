#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Web {

// What one transfer fetches and where its body goes. Only http, https and file URLs are accepted.
struct WebTransferRequest {
    std::string url;
    // The reply body is written here (the file is created or truncated when the transfer starts).
    std::filesystem::path bodyFile;
    // Extra request header lines, "Name: value".
    std::vector<std::string> headers;
};

} // namespace Engine::Web

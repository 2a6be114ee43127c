#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// One reply the loopback server gives to the next request. An empty content type sends none. The server
// gzips a compressible reply when the request asks for it.
struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Wait for LoopbackServer::ReleaseHeld before answering.
    bool hold = false;
};

} // namespace TestSupport

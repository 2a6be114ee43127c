#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace TestSupport {

// A real HTTP server on 127.0.0.1 (a free port) serving the files of a folder, for tests of the
// web and content layers. It runs on its own thread until destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(std::filesystem::path folder);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // From now on every request is answered with this status (0 serves files again).
    void FailWith(int status) { failStatus_ = status; }
    int RequestCount() const { return requests_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> failStatus_{0};
    std::atomic<int> requests_{0};
};

} // namespace TestSupport

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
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
    // From now on files go out in steps of `bytes`, each step held until ReleaseStep lets it go
    // (0 sends whole files again). Destroying the server lets every held step go.
    void SendInSteps(std::size_t bytes);
    void ReleaseStep();

private:
    std::filesystem::path folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> failStatus_{0};
    std::atomic<int> requests_{0};
    std::mutex stepMutex_;
    std::condition_variable stepReleased_;
    std::size_t stepBytes_ = 0;
    int releasedSteps_ = 0;
    bool stopping_ = false;
};

} // namespace TestSupport

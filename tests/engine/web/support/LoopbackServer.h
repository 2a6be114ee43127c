#pragma once

#include "tests/engine/web/support/RecordedRequest.h"
#include "tests/engine/web/support/ScriptedReply.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace TestSupport {

// A real HTTP server on 127.0.0.1 (a free port) for tests of the web, content and network layers. It runs
// on its own thread until destroyed. Every request is recorded. Scripted replies answer the next requests
// of any method, one each, in order; with none queued a GET is served from the folder's files and other
// methods get 404. A reply marked `hold` waits until ReleaseHeld (or the server's end). A responder, when
// set, answers what neither a scripted reply nor FailWith takes, before the folder's files.
class LoopbackServer {
public:
    // A reply for the request, or none to go on to the files. Runs on the server's threads.
    using Responder = std::function<std::optional<ScriptedReply>(const RecordedRequest&)>;

    explicit LoopbackServer(std::filesystem::path folder = {});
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

    void Script(ScriptedReply reply);
    void Respond(Responder responder);
    std::vector<RecordedRequest> Requests() const;
    // Lets every held reply go.
    void ReleaseHeld();
    // Replies held now.
    int HeldCount() const { return held_; }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void ServeFile(const httplib::Request& request, httplib::Response& response);
    void Hold();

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
    std::atomic<int> held_{0};
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    std::deque<ScriptedReply> scripted_;
    Responder responder_;
    std::vector<RecordedRequest> recorded_;
};

} // namespace TestSupport

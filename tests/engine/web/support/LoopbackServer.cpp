/*
 * Serves HTTP on a background thread and lets a test decide what is answered and when. Requests of
 * the registered methods arrive in Answer on httplib's threads, which records them, picks the
 * source of the reply under mutex_ and then builds it with that lock released. Two separate gates
 * can delay output: Hold blocks a whole reply under mutex_, while the content provider in
 * ServeFile blocks single pieces of a file under stepMutex_. The destructor has to open both gates
 * before it joins the thread.
 */
#include "tests/engine/web/support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace TestSupport {

LoopbackServer::LoopbackServer(std::filesystem::path folder)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits for an idle keep-alive connection.
    server_->set_keep_alive_max_count(1);
    auto answer = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
    server_->Get(".*", answer);
    server_->Post(".*", answer);
    server_->Put(".*", answer);
    server_->Delete(".*", answer);
    server_->Patch(".*", answer);
    // Binding happens here and not on the thread, so the port is known, and BaseUrl usable, once
    // the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, so there is nothing to join.
    if (port_ <= 0)
        throw std::runtime_error("the loopback server could not bind a port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // httplib's stop acts on a running server. Without this wait, a server destroyed at once could
    // call stop too early and then hang in join.
    while (!server_->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so a step that has just tested its condition cannot miss the
        // wake-up.
        std::lock_guard<std::mutex> lock(stepMutex_);
        stopping_ = true;
    }
    stepReleased_.notify_all();
    ReleaseHeld();
    // Blocked handlers are woken before this, because httplib's listen call returns only after its
    // workers have finished.
    server_->stop();
    thread_.join();
}

void LoopbackServer::SendInSteps(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(stepMutex_);
    stepBytes_ = bytes;
}

// Adds one permit. Permits are counted, so two releases made before a file is requested let its
// first two steps go without waiting.
void LoopbackServer::ReleaseStep() {
    {
        std::lock_guard<std::mutex> lock(stepMutex_);
        ++releasedSteps_;
    }
    stepReleased_.notify_all();
}

std::string LoopbackServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::Script(ScriptedReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_.push_back(std::move(reply));
}

void LoopbackServer::Respond(Responder responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
}

void LoopbackServer::ReleaseHeld() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
}

void LoopbackServer::Hold() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Forgets earlier releases: unlike a step, a reply is let go only by a ReleaseHeld that comes
    // after it began to wait.
    releasing_ = false;
    // Raised under the lock that the wait gives up, so once a test sees HeldCount at 1, its
    // ReleaseHeld cannot come too early for that reply.
    ++held_;
    released_.wait(lock, [this] { return releasing_; });
    --held_;
}

void LoopbackServer::Answer(const httplib::Request& request, httplib::Response& response) {
    ScriptedReply reply;
    bool scripted = false;
    Responder responder;
    std::optional<RecordedRequest> routed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        RecordedRequest recorded{request.method, request.path, {}, {}, request.body};
        // The target still has the query: "/a?x=1" has its mark at 2, so the query becomes "x=1".
        // With no mark it stays empty.
        if (const std::size_t mark = request.target.find('?'); mark != std::string::npos)
            recorded.query = request.target.substr(mark + 1);
        // When a header is repeated, the last value replaces the earlier ones.
        for (const auto& [name, value] : request.headers)
            recorded.headers[name] = value;
        // Copied before the record is moved away below. It is filled exactly when a responder is
        // set, which is what makes reading *routed valid later.
        if (responder_)
            routed = recorded;
        recorded_.push_back(std::move(recorded));
        ++requests_;
        if (!scripted_.empty()) {
            reply = std::move(scripted_.front());
            scripted_.pop_front();
            scripted = true;
        }
        // The responder is copied so that it can run without mutex_. It may then call Requests or
        // Script, which take the same non-recursive mutex.
        responder = responder_;
    }
    if (const int status = failStatus_; status != 0 && !scripted) {
        response.status = status;
        response.set_content("failing on purpose", "text/plain");
        return;
    }
    if (!scripted && responder) {
        if (std::optional<ScriptedReply> answer = responder(*routed)) {
            reply = std::move(*answer);
            scripted = true;
        }
    }
    if (!scripted) {
        ServeFile(request, response);
        return;
    }
    if (reply.hold)
        Hold();
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    if (reply.contentType.empty())
        response.body = reply.body;
    else
        response.set_content(reply.body, reply.contentType.c_str());
}

void LoopbackServer::ServeFile(const httplib::Request& request, httplib::Response& response) {
    // Makes the path relative and resolves dots as text: "/a/../b.txt" becomes "b.txt", while
    // "/../b.txt" becomes "../b.txt" and gets 404 below.
    const std::filesystem::path relative = std::filesystem::path(request.path).relative_path().lexically_normal();
    std::ifstream in(folder_ / relative, std::ios::binary);
    // The empty check must come before *relative.begin(), since an empty path, as from "/", has no
    // first element.
    if (request.method != "GET" || folder_.empty() || relative.empty() || *relative.begin() == ".." || !in) {
        response.status = 404;
        return;
    }
    std::ostringstream body;
    body << in.rdbuf();
    std::size_t step = 0;
    {
        std::lock_guard<std::mutex> lock(stepMutex_);
        step = stepBytes_;
    }
    if (step == 0) {
        response.set_content(body.str(), "application/octet-stream");
        return;
    }
    // Shared with the provider, which httplib calls after this function has returned.
    auto content = std::make_shared<std::string>(body.str());
    // httplib calls the provider again with a higher offset until the whole size is sent. Ten
    // bytes in steps of 4 go out as 4, 4 and 2, and use three permits.
    response.set_content_provider(
        content->size(), "application/octet-stream",
        [this, content, step](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::unique_lock<std::mutex> lock(stepMutex_);
            stepReleased_.wait(lock, [this] { return releasedSteps_ > 0 || stopping_; });
            if (!stopping_)
                --releasedSteps_;
            // Unlocked before writing, so a slow client does not block ReleaseStep.
            lock.unlock();
            sink.write(content->data() + offset, std::min(length, step));
            return true;
        });
}

} // namespace TestSupport

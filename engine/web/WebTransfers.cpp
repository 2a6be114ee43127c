/*
 * Runs web transfers on one shared curl multi handle. Start configures an easy handle and files it
 * in a map; each Poll lets curl move data through the callbacks into that transfer's Running
 * record, then completes those that curl reports done or whose time is up. Finish publishes the
 * reply, releases the resources and marks the WebTransfer done last. The pump is created on the
 * first Start and destroyed at engine shutdown, and the other static calls do nothing while it
 * does not exist. There is no locking around the pump or its map, so calls must not overlap across
 * threads.
 */
#include "engine/web/WebTransfers.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/web/Gzip.h"

#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

namespace Engine::Web {

namespace {

// One running easy handle and what it writes into.
struct Running {
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    std::FILE* body = nullptr;
    // Curl keeps a pointer to this list without copying it, so it must outlive the easy handle's
    // use of it.
    curl_slist* headers = nullptr;
    // Curl writes here through a raw pointer, so a Running must stay at one address while its
    // handle lives; the map therefore holds it by unique_ptr.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // In-memory transfers: the body so far, and the final reply's status line and headers.
    bool inMemory = false;
    std::string memory;
    std::string statusLine;
    WebHeaders replyHeaders;
    // Engine-clock seconds at the start, and the timeout (0: none).
    double startedAt = 0.0;
    double timeout = 0.0;
};

// Falls back to 0 when no engine is current.
double EngineNow() {
    EngineRuntime* runtime = EngineRuntime::Current();
    return runtime != nullptr ? runtime->Clock().Now() : 0.0;
}

// Returns the number of bytes taken. Curl treats any other number than it offered as a failure and
// ends the transfer with CURLE_WRITE_ERROR, which is how a full disk shows up.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* running = static_cast<Running*>(user);
    if (running->inMemory) {
        running->memory.append(data, size * count);
        return size * count;
    }
    return std::fwrite(data, size, count, running->body) * size;
}

// Line ends are stripped only at the back, since curl passes each header line with its own "\r\n".
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Every status line starts the headers afresh, so only the final reply's headers are kept.
std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* running = static_cast<Running*>(user);
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.rfind("HTTP/", 0) == 0) {
        running->statusLine = std::string(line);
        // After a redirect, for example, the headers of the 302 are dropped when the line
        // "HTTP/1.1 200 OK" arrives.
        running->replyHeaders.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        running->replyHeaders[std::string(Trim(line.substr(0, colon)))] = std::string(Trim(line.substr(colon + 1)));
    }
    return size * count;
}

bool HasHeader(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        // Curl also accepts "Name;" for a header sent with an empty value, so a semicolon ends the
        // name too.
        const std::size_t end = line.find_first_of(":;");
        // Two names are equal when neither orders before the other, which keeps this match under
        // the same case rule as the reply map.
        if (end != std::string::npos && !HeaderNameLess()(line.substr(0, end), name) &&
            !HeaderNameLess()(name, line.substr(0, end)))
            return true;
    }
    return false;
}

void SetMethodAndUpload(CURL* easy, const WebTransferRequest& given) {
    const std::string method = given.method.empty() ? "GET" : given.method;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (method == "HEAD") {
        // Tells curl not to wait for a body, which a HEAD reply never carries even when it states
        // a length.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    const std::string& upload = given.upload ? *given.upload : std::string();
    // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many bytes, where
    // it would otherwise stop at the first zero byte. The copy also lets the local string go away.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, upload.data());
    // The post options already select POST; other methods, such as PUT, reuse that upload path and
    // replace only the word in the request line.
    if (method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
}

int ReportProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    static_cast<Running*>(user)->transfer->SetProgress(now, total);
    // Any nonzero return would make curl abort the transfer.
    return 0;
}

class Pump {
public:
    Pump() {
        static std::once_flag global;
        // Global setup happens once per process, even if a later engine run creates another pump.
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        if (multi_ == nullptr)
            throw InvalidOperationException("libcurl could not create a multi handle.");
        // The callback captures this, so the pump must not move; copying is deleted and it lives
        // behind a unique_ptr.
        system_ = PlayerLoop::AddSystem(PlayerLoopTiming::EarlyUpdate, 0, [this] { Poll(); });
    }
    ~Pump() {
        for (auto& [easy, running] : running_)
            Close(*running, false);
        curl_multi_cleanup(multi_);
    }
    Pump(const Pump&) = delete;
    Pump& operator=(const Pump&) = delete;

    std::shared_ptr<WebTransfer> Start(WebTransferRequest request) {
        auto transfer = std::make_shared<WebTransfer>(std::move(request));
        auto running = std::make_unique<Running>();
        running->transfer = transfer;
        const WebTransferRequest& given = transfer->Request();
        running->inMemory = given.bodyFile.empty();
        running->startedAt = EngineNow();
        running->timeout = given.timeoutSeconds;
        if (!running->inMemory)
            running->body = std::fopen(given.bodyFile.c_str(), "wb");
        if (!running->inMemory && running->body == nullptr) {
            // The transfer comes back already done and never enters the map, so no poll or cancel
            // will touch it.
            transfer->Finish(CURLE_WRITE_ERROR, 0, "cannot create " + given.bodyFile.string());
            return transfer;
        }
        CURL* easy = curl_easy_init();
        running->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, given.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the list above: a server must not be able to redirect a request to a local
        // file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // Keeps curl from using signals for its timeouts, which is unsuitable in a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
        // This raw pointer stays valid after the move into the map, because moving a unique_ptr
        // leaves the object where it is.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ReportProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, running.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, running.get());
        SetMethodAndUpload(easy, given);
        for (const std::string& line : given.headers)
            running->headers = curl_slist_append(running->headers, line.c_str());
        // An upload is raw bytes: no form content type of curl's own, and no 100-continue round trip.
        if (given.upload && !HasHeader(given.headers, "Content-Type"))
            running->headers = curl_slist_append(running->headers, "Content-Type:");
        // A name with nothing after the colon tells curl to leave out the header it would add
        // itself.
        running->headers = curl_slist_append(running->headers, "Expect:");
        if (running->headers != nullptr)
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running->headers);
        // Adding the handle moves no data yet; the next Poll does.
        curl_multi_add_handle(multi_, easy);
        running_[easy] = std::move(running);
        return transfer;
    }

    // Finds the transfer by identity and finishes it without SetReply, so a partly received body
    // is discarded. One no longer in the map is left as it is.
    void Cancel(const std::shared_ptr<WebTransfer>& transfer) {
        for (auto it = running_.begin(); it != running_.end(); ++it) {
            if (it->second->transfer != transfer)
                continue;
            Close(*it->second, true);
            transfer->Finish(CURLE_ABORTED_BY_CALLBACK, 0, "cancelled");
            running_.erase(it);
            return;
        }
    }

    void Poll() {
        if (running_.empty())
            return;
        int stillRunning = 0;
        // The count it fills in is not used; finished transfers are learned from the message queue
        // below.
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto it = running_.find(message->easy_handle);
            if (it == running_.end())
                continue;
            Running& done = *it->second;
            long status = 0;
            curl_easy_getinfo(done.easy, CURLINFO_RESPONSE_CODE, &status);
            // The message belongs to curl and becomes invalid once its handle is removed, so the
            // result is copied out before Finish.
            const CURLcode code = message->data.result;
            std::string error = code == CURLE_OK ? std::string() : std::string(done.errorBuffer);
            // Curl does not fill the buffer for every error; its general text for the code stands
            // in.
            if (code != CURLE_OK && error.empty())
                error = curl_easy_strerror(code);
            Finish(it, code, status, std::move(error));
        }
        // Runs after the queue is drained, so a transfer completed in this very poll counts as
        // completed even if its time is up.
        ExpireTimeouts();
    }

    void WaitForActivity(int milliseconds) {
        if (!running_.empty())
            curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
    }

    std::size_t RunningCount() const { return running_.size(); }

private:
    using Entry = std::map<CURL*, std::unique_ptr<Running>>::iterator;

    void Finish(Entry it, CURLcode code, long status, std::string error) {
        Running& done = *it->second;
        // Its own reference keeps the transfer alive after the map entry is erased below.
        std::shared_ptr<WebTransfer> transfer = done.transfer;
        if (done.inMemory) {
            std::string body = std::move(done.memory);
            // Replies without a body (HEAD, 204, 304) keep the encoding header of the body they stand for.
            if (code == CURLE_OK && !body.empty() && IsGzip(done.replyHeaders)) {
                if (std::optional<std::string> inflated = GzipInflate(body)) {
                    body = std::move(*inflated);
                } else {
                    // The body is left as received, still compressed, and the changed code makes
                    // the result a data processing error.
                    code = CURLE_BAD_CONTENT_ENCODING;
                    error = "the gzip reply is damaged";
                }
            }
            transfer->SetReply(std::move(done.statusLine), std::move(done.replyHeaders), std::move(body));
        }
        // The body file is closed, and so flushed, before the transfer reads as done; a caller
        // that sees IsDone can open it straight away.
        Close(done, true);
        running_.erase(it);
        transfer->Finish(code, status, std::move(error));
    }

    static bool IsGzip(const WebHeaders& headers) {
        auto found = headers.find("Content-Encoding");
        // Matches the whole value ignoring case, so "GZIP" counts but a list such as "gzip, br"
        // does not.
        return found != headers.end() && !HeaderNameLess()(found->second, "gzip") &&
               !HeaderNameLess()("gzip", found->second);
    }

    // Timeouts count the engine clock, so a manual clock drives them.
    void ExpireTimeouts() {
        const double now = EngineNow();
        for (auto it = running_.begin(); it != running_.end();) {
            // Taken first because Finish erases the current entry; erasing from a map leaves other
            // iterators valid.
            auto next = std::next(it);
            const Running& running = *it->second;
            // Started at 10.0 with a timeout of 3.0, a transfer expires at the first poll where
            // the clock reads 13.0 or more.
            if (running.timeout > 0.0 && now - running.startedAt >= running.timeout)
                Finish(it, CURLE_OPERATION_TIMEDOUT, 0, "Request timeout");
            it = next;
        }
    }

    // The easy handle goes before the header list it points to. Cleared pointers make a second
    // call harmless.
    void Close(Running& running, bool detach) {
        if (running.easy != nullptr) {
            if (detach)
                curl_multi_remove_handle(multi_, running.easy);
            curl_easy_cleanup(running.easy);
            running.easy = nullptr;
        }
        if (running.body != nullptr) {
            std::fclose(running.body);
            running.body = nullptr;
        }
        curl_slist_free_all(running.headers);
        running.headers = nullptr;
    }

    CURLM* multi_ = nullptr;
    PlayerLoopSystemHandle system_;
    // Keyed by easy handle because that is what curl's completion messages carry.
    std::map<CURL*, std::unique_ptr<Running>> running_;
};

// Empty until the first Start and again after shutdown, so users of it check before calling
// through.
std::unique_ptr<Pump>& CurrentPump() {
    static std::unique_ptr<Pump> pump;
    return pump;
}

Pump& EnsurePump() {
    std::unique_ptr<Pump>& pump = CurrentPump();
    if (!pump) {
        if (EngineRuntime::Current() == nullptr)
            throw InvalidOperationException("Web transfers need a running engine.");
        pump = std::make_unique<Pump>();
        // Registered along with each new pump, so it is torn down with the engine and a later
        // Start builds a fresh one.
        EngineRuntime::AtShutdown([] { CurrentPump().reset(); });
    }
    return *pump;
}

} // namespace

std::shared_ptr<WebTransfer> WebTransfers::Start(WebTransferRequest request) {
    return EnsurePump().Start(std::move(request));
}

// A null transfer, or one cancelled after shutdown, is ignored.
void WebTransfers::Cancel(const std::shared_ptr<WebTransfer>& transfer) {
    if (CurrentPump() && transfer)
        CurrentPump()->Cancel(transfer);
}

std::size_t WebTransfers::RunningCount() {
    return CurrentPump() ? CurrentPump()->RunningCount() : 0;
}

void WebTransfers::WaitForActivity(int milliseconds) {
    if (CurrentPump())
        CurrentPump()->WaitForActivity(milliseconds);
}

void WebTransfers::Poll() {
    if (CurrentPump())
        CurrentPump()->Poll();
}

} // namespace Engine::Web

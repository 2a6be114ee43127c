#include "engine/web/WebTransfers.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"

#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine::Web {

namespace {

// One running easy handle and what it writes into.
struct Running {
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    std::FILE* body = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    return std::fwrite(data, size, count, static_cast<Running*>(user)->body) * size;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    static_cast<Running*>(user)->transfer->SetProgress(now, total);
    return 0;
}

class Pump {
public:
    Pump() {
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        if (multi_ == nullptr)
            throw InvalidOperationException("libcurl could not create a multi handle.");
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
        running->body = std::fopen(given.bodyFile.c_str(), "wb");
        if (running->body == nullptr) {
            transfer->Finish(CURLE_WRITE_ERROR, 0, "cannot create " + given.bodyFile.string());
            return transfer;
        }
        CURL* easy = curl_easy_init();
        running->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, given.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ReportProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, running.get());
        for (const std::string& line : given.headers)
            running->headers = curl_slist_append(running->headers, line.c_str());
        if (running->headers != nullptr)
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running->headers);
        curl_multi_add_handle(multi_, easy);
        running_[easy] = std::move(running);
        return transfer;
    }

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
            const CURLcode code = message->data.result;
            std::string error = code == CURLE_OK ? std::string() : std::string(done.errorBuffer);
            if (code != CURLE_OK && error.empty())
                error = curl_easy_strerror(code);
            std::shared_ptr<WebTransfer> transfer = done.transfer;
            Close(done, true);
            running_.erase(it);
            transfer->Finish(code, status, std::move(error));
        }
    }

    std::size_t RunningCount() const { return running_.size(); }

private:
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
    std::map<CURL*, std::unique_ptr<Running>> running_;
};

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
        EngineRuntime::AtShutdown([] { CurrentPump().reset(); });
    }
    return *pump;
}

} // namespace

std::shared_ptr<WebTransfer> WebTransfers::Start(WebTransferRequest request) {
    return EnsurePump().Start(std::move(request));
}

void WebTransfers::Cancel(const std::shared_ptr<WebTransfer>& transfer) {
    if (CurrentPump() && transfer)
        CurrentPump()->Cancel(transfer);
}

std::size_t WebTransfers::RunningCount() {
    return CurrentPump() ? CurrentPump()->RunningCount() : 0;
}

void WebTransfers::Poll() {
    if (CurrentPump())
        CurrentPump()->Poll();
}

} // namespace Engine::Web

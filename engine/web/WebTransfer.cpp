#include "engine/web/WebTransfer.h"

namespace Engine::Web {

float WebTransfer::Progress() const {
    if (done_)
        return 1.0f;
    if (totalBytes_ <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(downloadedBytes_) / static_cast<double>(totalBytes_));
}

std::string WebTransfer::Describe() const {
    if (!done_ || Succeeded())
        return {};
    if (curlCode_ != 0)
        return "curl error " + std::to_string(curlCode_) + " (" + errorText_ + ") for " + request_.url;
    return "HTTP " + std::to_string(httpStatus_) + " for " + request_.url;
}

void WebTransfer::SetProgress(std::int64_t downloaded, std::int64_t total) {
    downloadedBytes_ = downloaded;
    if (total > 0)
        totalBytes_ = total;
}

void WebTransfer::Finish(int curlCode, long httpStatus, std::string errorText) {
    done_ = true;
    curlCode_ = curlCode;
    httpStatus_ = httpStatus;
    errorText_ = std::move(errorText);
    if (totalBytes_ < downloadedBytes_)
        totalBytes_ = downloadedBytes_;
}

} // namespace Engine::Web

/*
 * Holds what the pump reports about one transfer and translates it for callers. SetProgress runs
 * while bytes arrive, SetReply stores an in-memory reply, and Finish records the outcome and sets
 * the done flag. Result derives the kind from the curl code and HTTP status on each call, and
 * ResultError builds its text on top of Result, so nothing derived is stored.
 */
#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

namespace Engine::Web {

float WebTransfer::Progress() const {
    if (done_)
        return 1.0f;
    if (totalBytes_ <= 0)
        return 0.0f;
    // Divides in double because float cannot hold large byte counts exactly; 512 of 2048 bytes
    // gives 0.25.
    return static_cast<float>(static_cast<double>(downloadedBytes_) / static_cast<double>(totalBytes_));
}

std::string WebTransfer::Describe() const {
    if (!done_ || Succeeded())
        return {};
    // The curl code is checked first: a status only explains the failure when curl itself had no
    // error.
    if (curlCode_ != 0)
        return "curl error " + std::to_string(curlCode_) + " (" + errorText_ + ") for " + request_.url;
    return "HTTP " + std::to_string(httpStatus_) + " for " + request_.url;
}

void WebTransfer::SetProgress(std::int64_t downloaded, std::int64_t total) {
    downloadedBytes_ = downloaded;
    // A total of 0 means the size is unknown, so an earlier known size is kept.
    if (total > 0)
        totalBytes_ = total;
}

void WebTransfer::Finish(int curlCode, long httpStatus, std::string errorText) {
    done_ = true;
    curlCode_ = curlCode;
    httpStatus_ = httpStatus;
    errorText_ = std::move(errorText);
    // When no size was ever announced, the bytes received become the total: 700 downloaded with
    // total 0 ends as 700 of 700.
    if (totalBytes_ < downloadedBytes_)
        totalBytes_ = downloadedBytes_;
}

void WebTransfer::SetReply(std::string statusLine, WebHeaders headers, std::string body) {
    statusLine_ = std::move(statusLine);
    responseHeaders_ = std::move(headers);
    body_ = std::move(body);
}

WebResult WebTransfer::Result() const {
    if (!done_)
        return WebResult::InProgress;
    switch (curlCode_) {
    case CURLE_OK:
        return httpStatus_ >= 400 ? WebResult::ProtocolError : WebResult::Success;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
        return WebResult::DataProcessingError;
    // Every other curl code lands here, including the one a cancelled transfer ends with.
    default:
        return WebResult::ConnectionError;
    }
}

std::string WebTransfer::ResultError() const {
    switch (Result()) {
    case WebResult::InProgress:
    case WebResult::Success:
        return {};
    case WebResult::ProtocolError:
        // With no status line stored, as for a transfer written to a file, the text is built from
        // the number alone, such as "HTTP/1.1 503".
        return statusLine_.empty() ? "HTTP/1.1 " + std::to_string(httpStatus_) : statusLine_;
    case WebResult::DataProcessingError:
        return "Cannot decode the reply: " + errorText_;
    case WebResult::ConnectionError:
        break;
    }
    switch (curlCode_) {
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return "Cannot connect to destination host";
    default:
        return errorText_;
    }
}

} // namespace Engine::Web

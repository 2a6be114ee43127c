#pragma once

#include "engine/web/WebHeaders.h"
#include "engine/web/WebResult.h"
#include "engine/web/WebTransferRequest.h"

#include <cstdint>
#include <string>

namespace Engine::Web {

// The state of one transfer started through WebTransfers. Read it on the main thread; it changes only
// while WebTransfers polls (the early update of each frame).
class WebTransfer {
public:
    explicit WebTransfer(WebTransferRequest request) : request_(std::move(request)) {}

    const WebTransferRequest& Request() const { return request_; }

    bool IsDone() const { return done_; }
    // Bytes of the body received so far, and the expected size (0 while unknown).
    std::int64_t DownloadedBytes() const { return downloadedBytes_; }
    std::int64_t TotalBytes() const { return totalBytes_; }
    // The fraction of the body received, 0 while the size is unknown and 1 once done.
    float Progress() const;

    // libcurl's result code (0 is CURLE_OK) and the HTTP status (0 for file URLs and failed connects).
    int CurlCode() const { return curlCode_; }
    long HttpStatus() const { return httpStatus_; }
    // libcurl's description of a failure, "" on success.
    const std::string& ErrorText() const { return errorText_; }
    // Done, with curl code 0 and no HTTP status of 400 or above.
    bool Succeeded() const { return done_ && curlCode_ == 0 && httpStatus_ < 400; }
    // "curl error 37 (Couldn't read a file:// file) for <url>", "HTTP 404 for <url>", or "".
    std::string Describe() const;

    // How the request ended, in web-request terms, and its error text: "HTTP/1.1 503 Service Unavailable"
    // for a protocol error, "Cannot connect to destination host", "Request timeout", or "" on success.
    WebResult Result() const;
    std::string ResultError() const;
    // The final reply's headers (names ignore case) and, for an in-memory transfer, its body (a gzip reply
    // inflated, its "Content-Encoding" kept).
    const WebHeaders& ResponseHeaders() const { return responseHeaders_; }
    const std::string& Body() const { return body_; }

    // Pump side.
    void SetProgress(std::int64_t downloaded, std::int64_t total);
    void Finish(int curlCode, long httpStatus, std::string errorText);
    void SetReply(std::string statusLine, WebHeaders headers, std::string body);

private:
    WebTransferRequest request_;
    bool done_ = false;
    std::int64_t downloadedBytes_ = 0;
    std::int64_t totalBytes_ = 0;
    int curlCode_ = 0;
    long httpStatus_ = 0;
    std::string errorText_;
    std::string statusLine_;
    WebHeaders responseHeaders_;
    std::string body_;
};

} // namespace Engine::Web

/*
 * Tracks one request's progress: cancellation, attempt timing, tries and outcome. The outcome
 * methods set the status before completing the completion source, so whoever awaits CompleteTask
 * finds the final status in place.
 */
#include "packages/network-client/Runtime/RequestContext.h"

#include "engine/tasks/Waits.h"
#include "packages/network-client/Runtime/NetworkConstants.h"

#include <algorithm>

namespace Kelmora::NetworkClient {

namespace {
std::string ValueOf(const RequestHeaders& headers, const char* name) {
    const std::string* value = headers.Find(name);
    return value != nullptr ? *value : std::string();
}
} // namespace

RequestContext::~RequestContext() {
    Dispose();
}

std::string RequestContext::ContentType() const {
    return ValueOf(headers, NetworkConstants::ContentTypeHeader);
}

std::string RequestContext::AcceptEncoding() const {
    return ValueOf(headers, NetworkConstants::AcceptEncodingHeader);
}

bool RequestContext::IsSuccess() const {
    // OnComplete accepts a null reply, so Complete alone does not prove that there is a response
    // to read.
    return status == Status::Complete && response != nullptr && response->ResponseCode() >= 200 &&
           response->ResponseCode() <= 299;
}

void RequestContext::Cancel() {
    if (!disposed && !cancellationSource.IsCancellationRequested())
        cancellationSource.Cancel();
}

// Also called by the destructor, so it runs again after an explicit Dispose; every step has to
// tolerate repetition.
void RequestContext::Dispose() {
    disposed = true;
    stopwatch.Stop();
    cancellationSource.Dispose();
    headers.Dispose();
    query.Dispose();
}

void RequestContext::CountRetry() {
    stopwatch.Restart();
    ++tryCount;
}

Engine::FrameWait RequestContext::GetTimeout(Engine::TimeSpan& wait) {
    // Widened before multiplying, since 32-bit milliseconds would overflow beyond 2147483 seconds.
    // With a 3 second window and 1200 ms elapsed, 1800 ms remain.
    const std::int64_t windowMs = static_cast<std::int64_t>(retrySettings.timeoutInSeconds) * 1000;
    const std::int64_t restMs = std::max<std::int64_t>(0, windowMs - stopwatch.ElapsedMilliseconds());
    wait = Engine::TimeSpan::FromMilliseconds(restMs);
    // Set when the wait is created, not when it runs out.
    status = Status::Timeout;
    return Engine::Delay(static_cast<int>(std::min<std::int64_t>(restMs, INT32_MAX)), Engine::DelayType::DeltaTime,
                         cancellationToken);
}

void RequestContext::OnComplete(std::shared_ptr<IResponse> reply) {
    response = reply;
    status = Status::Complete;
    completionSource.TrySetResult(std::move(reply));
}

void RequestContext::OnFail(std::exception_ptr failure) {
    status = Status::Error;
    completionSource.TrySetException(std::move(failure));
}

void RequestContext::OnCancel() {
    status = Status::Cancelled;
    completionSource.TrySetCanceled();
}

} // namespace Kelmora::NetworkClient

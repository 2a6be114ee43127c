/*
 * Turns a polled transfer into an awaitable task: start it, wait on its done flag in the Update
 * timing, then hand it back or cancel it.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebTransfers.h"

namespace Engine::Web {

namespace {
bool IsDone(const std::shared_ptr<WebTransfer>& transfer) {
    return transfer->IsDone();
}
} // namespace

Task<std::shared_ptr<WebTransfer>> WebRequest::SendAsync(WebTransferRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    std::shared_ptr<WebTransfer> transfer = WebTransfers::Start(std::move(request));
    // The bound copy of the pointer keeps the transfer alive for as long as the wait holds the
    // predicate.
    std::function<bool()> done = std::bind(IsDone, transfer);
    FrameWait wait = WaitUntil(std::move(done), PlayerLoopTiming::Update, token);
    bool cancelled = false;
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        // Without this the pump would keep running a transfer nobody waits for.
        WebTransfers::Cancel(transfer);
        throw OperationCanceledException();
    }
    co_return transfer;
}

} // namespace Engine::Web

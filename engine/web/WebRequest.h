#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebTransfer.h"
#include "engine/web/WebTransferRequest.h"

#include <memory>

namespace Engine::Web {

// An awaitable transfer: starts it, and resumes in the Update after the early update that finished it.
// Cancelling the token aborts the transfer and ends the task with OperationCanceledException. The
// finished transfer is returned whatever its result; WebRequestException::ThrowUnlessSuccess turns a
// failure into the exception.
//
//   auto transfer = co_await Engine::Web::WebRequest::SendAsync({url, {}, headers, "POST", body, 3.0}, token);
class WebRequest {
public:
    static Task<std::shared_ptr<WebTransfer>> SendAsync(WebTransferRequest request, CancellationToken token);
};

} // namespace Engine::Web

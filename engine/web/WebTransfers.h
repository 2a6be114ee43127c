#pragma once

#include "engine/web/WebTransfer.h"
#include "engine/web/WebTransferRequest.h"

#include <cstddef>
#include <memory>

namespace Engine::Web {

// One libcurl multi handle for the running engine. Transfers start at once and make progress only in
// the frame loop's early update, where the multi handle is polled without waiting (the frame never
// blocks on the network). The pump is made on the first Start and ends with the engine; transfers
// still running then are dropped unfinished.
//
//   auto transfer = Engine::Web::WebTransfers::Start({url, cacheFolder / "body.tmp"});
//   ... later frames ...
//   if (transfer->IsDone() && transfer->Succeeded()) use(transfer->Request().bodyFile);
class WebTransfers {
public:
    // A transfer whose body file cannot be created is done at once with curl's write error.
    static std::shared_ptr<WebTransfer> Start(WebTransferRequest request);
    // Stops a running transfer; it ends done with curl's "aborted by callback" code. Nothing for one
    // already done.
    static void Cancel(const std::shared_ptr<WebTransfer>& transfer);
    static std::size_t RunningCount();
    // Blocks until a running transfer's socket is ready or the time is up (at once when none runs), so
    // tests that wait on a real server need not sleep.
    static void WaitForActivity(int milliseconds);
    // One poll, as the early update does it (tests call it between frames when they wait on a server).
    static void Poll();
};

} // namespace Engine::Web

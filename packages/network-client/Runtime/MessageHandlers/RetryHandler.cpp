/*
 * Repeats a send on the same context object until it gets a reply, a failure that is not a
 * connection error, or runs out of retries. SendAsync passes shared pointers into the static
 * coroutine Send, so a long wait between attempts does not depend on the handler staying alive.
 * Each pass stores its outcome in reply or failure, waits if a retry is due, reports to the
 * tracker and then decides how to end.
 */
#include "packages/network-client/Runtime/MessageHandlers/RetryHandler.h"

#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebRequestException.h"

#include <functional>
#include <optional>

namespace Kelmora::NetworkClient::MessageHandlers {

RetryHandler::RetryHandler(std::shared_ptr<IMessageHandler> wrapped, std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                           std::shared_ptr<Connections::IConnectionTracker> connectionTracker)
    : wrapped(std::move(wrapped)), logger(std::move(logger)), connectionTracker(std::move(connectionTracker)) {
    // The parameters of the same names are already moved from, so the checks must read the members
    // through this.
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

Engine::Task<MessageResponse> RetryHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) {
    return Send(wrapped, logger, connectionTracker, std::move(context), kind);
}

// Narrowing to 32 bits can give two contexts the same value. Pass the same object each time: a
// copy at another address normally hashes differently.
std::int32_t RetryHandler::HashOf(const RequestContext& context) {
    return static_cast<std::int32_t>(std::hash<const RequestContext*>()(&context));
}

Engine::Task<MessageResponse> RetryHandler::Send(std::shared_ptr<IMessageHandler> wrapped,
                                                 std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                                                 std::shared_ptr<Connections::IConnectionTracker> tracker,
                                                 std::shared_ptr<RequestContext> context, ValueKind kind) {
    bool connectionLost = false;
    const std::int32_t hash = HashOf(*context);
    while (context->HasRetries()) {
        // Counted before the send, so the HasRetries check after a failure asks whether another
        // attempt remains beyond this one.
        context->CountRetry();
        std::exception_ptr failure;
        std::optional<MessageResponse> reply;
        try {
            reply = co_await wrapped->SendAsync(context, kind);
        } catch (...) {
            failure = std::current_exception();
        }
        const auto* web = failure ? Engine::ExceptionAs<Engine::Web::WebRequestException>(failure) : nullptr;
        const bool retry = web != nullptr && web->Result() == Engine::Web::WebResult::ConnectionError &&
                           context->HasRetries();
        if (retry) {
            if (!connectionLost && tracker)
                tracker->TrackUnstableConnection(hash);
            connectionLost = true;
            Engine::TimeSpan wait;
            // GetTimeout also fills wait, so it has to run before the log line that prints it.
            Engine::FrameWait delay = context->GetTimeout(wait);
            logger->Log(Engine::Format("Error HttpCode {0} sending request to {1}. Retry after {2}", web->ResponseCode(),
                                       context->Endpoint(), wait));
            try {
                co_await delay;
            } catch (...) {
                // Replacing failure may release the exception that web points into, so web must
                // not be read after this.
                failure = std::current_exception();
            }
        }
        context->Complete();
        // Also runs in the pass that set connectionLost, after its wait. Two connection errors
        // followed by a reply give one unstable report and three restored ones.
        if (connectionLost && tracker)
            tracker->TrackConnectionRestored(hash);
        if (reply)
            co_return std::move(*reply);
        // Without a retry this rethrows the send's failure; with one, only a cancellation of the
        // wait ends the loop here.
        if (!retry || Engine::ExceptionAs<Engine::OperationCanceledException>(failure))
            std::rethrow_exception(failure);
    }
    // A context that arrives with no retries left skips the loop and ends here without a send.
    throw Engine::InvalidOperationException("Не удалось выполнить запрос! Количество попыток для отправки запроса <= 0");
}

} // namespace Kelmora::NetworkClient::MessageHandlers

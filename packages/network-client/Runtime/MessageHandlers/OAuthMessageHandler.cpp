/*
 * Obtains a token through the delegate before each send and repeats the request after a renewal.
 * SendAsync passes the members by value to the static coroutine Send, whose frame then keeps them
 * alive without the handler. Send works on a rebuilt copy of the context; a pass that yields no
 * reply, through a missing token or an authorization failure, goes on to RefreshToken.
 */
#include "packages/network-client/Runtime/MessageHandlers/OAuthMessageHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "packages/network-client/Runtime/MessageHandlers/ContextLease.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"

#include <exception>
#include <optional>

namespace Kelmora::NetworkClient::MessageHandlers {

OAuthMessageHandler::OAuthMessageHandler(std::shared_ptr<IMessageHandler> wrappedHandler,
                                         std::shared_ptr<IOAuthDelegate> oAuthDelegate)
    : wrappedHandler(std::move(wrappedHandler)), oAuthDelegate(std::move(oAuthDelegate)) {
    if (!this->wrappedHandler)
        throw Engine::ArgumentNullException("wrappedHandler");
    if (!this->oAuthDelegate)
        throw Engine::ArgumentNullException("oAuthDelegate");
}

Engine::Task<MessageResponse> OAuthMessageHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) {
    return Send(wrappedHandler, oAuthDelegate, std::move(context), kind);
}

Engine::Task<MessageResponse> OAuthMessageHandler::Send(std::shared_ptr<IMessageHandler> wrapped,
                                                        std::shared_ptr<IOAuthDelegate> oAuthDelegate,
                                                        std::shared_ptr<RequestContext> context, ValueKind kind) {
    // Authorization changes go to this copy, so the caller's context keeps its own headers.
    const std::shared_ptr<RequestContext> copy = RequestContextBuilderExtensions::Rebuild(*context).Complete();
    const ContextLease lease(copy);
    // With MaxRenewals at 3, renewals runs from 0 to 3: at most four sends and three calls of
    // RefreshToken.
    for (int renewals = 0;; ++renewals) {
        // C++ does not allow co_await in a catch block, so the exception is kept here and judged
        // after it.
        std::exception_ptr rejection;
        std::optional<MessageResponse> reply;
        try {
            const bool ready = co_await oAuthDelegate->EnsureToken(copy);
            if (ready)
                reply = co_await wrapped->SendAsync(copy, kind);
        } catch (...) {
            rejection = std::current_exception();
        }
        if (reply)
            co_return std::move(*reply);
        if (rejection) {
            if (!oAuthDelegate->IsAuthException(rejection))
                std::rethrow_exception(rejection);
            // Clears the rejected value before the delegate is asked again. A pass that was only
            // not ready has no rejection and skips this.
            copy->SetHeader(AuthorizationHeader, "");
        }
        if (renewals == MaxRenewals) {
            if (rejection)
                std::rethrow_exception(rejection);
            throw Engine::InvalidOperationException(
                Engine::Format("No usable access token after {0} renewals of the request to {1}.", MaxRenewals,
                               copy->Endpoint()));
        }
        // Outside the try, so an exception from the renewal itself goes straight to the caller.
        const bool renewed = co_await oAuthDelegate->RefreshToken(copy);
        if (!renewed)
            throw Engine::InvalidOperationException("Ошибка в реализации, выполнение не должно дойти до этого вызова.");
    }
}

} // namespace Kelmora::NetworkClient::MessageHandlers

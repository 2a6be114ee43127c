/*
 * Compresses request bodies on their way inward. SendAsync hands a context that does not allow
 * compression straight to the wrapped handler; otherwise Send builds a copy with the gzipped body
 * and its header, sends that copy and returns the reply as it came.
 */
#include "packages/network-client/Runtime/MessageHandlers/GzipHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/web/Gzip.h"
#include "packages/network-client/Runtime/MessageHandlers/ContextLease.h"
#include "packages/network-client/Runtime/NetworkConstants.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"

namespace Kelmora::NetworkClient::MessageHandlers {

GzipHandler::GzipHandler(std::shared_ptr<IMessageHandler> wrappedHandler) : wrappedHandler(std::move(wrappedHandler)) {
    // The parameter was moved from, so the member is checked.
    if (!this->wrappedHandler)
        throw Engine::ArgumentNullException("wrappedHandler");
}

Engine::Task<MessageResponse> GzipHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) {
    if (!context->SupportCompression())
        return wrappedHandler->SendAsync(std::move(context), kind);
    return Send(wrappedHandler, std::move(context), kind);
}

Engine::Task<MessageResponse> GzipHandler::Send(std::shared_ptr<IMessageHandler> wrapped,
                                                std::shared_ptr<RequestContext> context, ValueKind kind) {
    // A missing body is compressed as an empty text, so a body and the header are still set.
    const std::string compressed = Engine::Web::GzipCompress(context->BodyData().value_or(std::string()));
    std::shared_ptr<RequestContext> sent = RequestContextBuilderExtensions::Rebuild(*context)
                                               .WithBodyData(compressed)
                                               .WithHeader(NetworkConstants::ContentEncodingHeader,
                                                           NetworkConstants::GzipContentEncoding)
                                               .Complete();
    // Disposes the copy when the coroutine ends, by reply or exception; awaiting below keeps it
    // alive until then.
    ContextLease lease(sent);
    MessageResponse reply = co_await wrapped->SendAsync(sent, kind);
    co_return reply;
}

} // namespace Kelmora::NetworkClient::MessageHandlers

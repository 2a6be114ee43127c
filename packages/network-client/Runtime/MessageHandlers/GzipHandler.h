/*
 * Declares a chain link that compresses request bodies before the wrapped handler sees them,
 * choosing per request between a plain pass-through and a coroutine that works on a copy.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// Gzips the body of a request that allows compression and marks it "Content-Encoding: gzip". Replies
// pass unchanged.
class GzipHandler : public IMessageHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IMessageHandler>>;

    // Throws ArgumentNullException when the handler is null.
    explicit GzipHandler(std::shared_ptr<IMessageHandler> wrappedHandler);

    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

private:
    // Static, with the wrapped handler passed by value, so the running coroutine holds its own
    // reference and never touches this object.
    static Engine::Task<MessageResponse> Send(std::shared_ptr<IMessageHandler> wrapped,
                                              std::shared_ptr<RequestContext> context, ValueKind kind);

    std::shared_ptr<IMessageHandler> wrappedHandler;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::GzipHandler, "Kelmora.NetworkClient.MessageHandlers.GzipHandler")

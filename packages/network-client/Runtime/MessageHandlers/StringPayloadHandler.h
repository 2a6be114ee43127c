#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// Sends a text payload as its UTF-8 bytes, and gives a text request its reply's content as text.
class StringPayloadHandler : public IMessageHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IMessageHandler>>;

    explicit StringPayloadHandler(std::shared_ptr<IMessageHandler> wrapped);

    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

private:
    static Engine::Task<MessageResponse> Send(std::shared_ptr<IMessageHandler> wrapped,
                                              std::shared_ptr<RequestContext> context, ValueKind kind);

    std::shared_ptr<IMessageHandler> wrapped;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::StringPayloadHandler,
                 "Kelmora.NetworkClient.MessageHandlers.StringPayloadHandler")

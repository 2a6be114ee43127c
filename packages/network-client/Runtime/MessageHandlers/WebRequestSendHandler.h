#pragma once

#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

namespace Kelmora::NetworkClient::MessageHandlers {

// The innermost handler: one engine web request per context. A GET carries no body; other methods send
// the body bytes raw. A result other than success raises Engine::Web::WebRequestException.
class WebRequestSendHandler : public IMessageHandler {
public:
    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

private:
    static Engine::Task<MessageResponse> Send(std::shared_ptr<RequestContext> context);
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::WebRequestSendHandler,
                 "Kelmora.NetworkClient.MessageHandlers.WebRequestSendHandler")

#pragma once

#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/MessageResponse.h"
#include "packages/network-client/Runtime/RequestContext.h"
#include "packages/network-client/Runtime/ValueKind.h"

#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// One link of a client's chain: it may pass a changed copy of the context inward and change the reply on
// its way back. `kind` is what the caller wants from the reply.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    virtual Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) = 0;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::IMessageHandler,
                 "Kelmora.NetworkClient.MessageHandlers.IMessageHandler")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/IOAuthDelegate.h"

#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// Sends each request with what the delegate puts on it (a bearer token that is not about to expire) and
// renews through the delegate when there is none or the server answers 401, then sends again. A request
// starts at most MaxRenewals renewals: after that a 401 is rethrown, and a request that still has no
// usable token (a renewed token already within the refresh threshold) fails with
// InvalidOperationException. Other failures pass unchanged.
class OAuthMessageHandler : public IMessageHandler {
public:
    static constexpr const char* AuthorizationHeader = "Authorization";
    static constexpr int MaxRenewals = 3;

    using Inject = Engine::DI::Inject<std::shared_ptr<IMessageHandler>, std::shared_ptr<IOAuthDelegate>>;

    OAuthMessageHandler(std::shared_ptr<IMessageHandler> wrappedHandler, std::shared_ptr<IOAuthDelegate> oAuthDelegate);

    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

private:
    static Engine::Task<MessageResponse> Send(std::shared_ptr<IMessageHandler> wrapped,
                                              std::shared_ptr<IOAuthDelegate> oAuthDelegate,
                                              std::shared_ptr<RequestContext> context, ValueKind kind);

    std::shared_ptr<IMessageHandler> wrappedHandler;
    std::shared_ptr<IOAuthDelegate> oAuthDelegate;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::OAuthMessageHandler,
                 "Kelmora.NetworkClient.MessageHandlers.OAuthMessageHandler")

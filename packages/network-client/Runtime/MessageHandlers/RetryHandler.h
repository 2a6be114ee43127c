#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "packages/logger/IClientLogger.h"
#include "packages/network-client/Runtime/Connections/IConnectionTracker.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

#include <cstdint>
#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// Sends a request again after a connection error, waiting out the rest of the attempt window in scaled
// game time, while the context has retries left. The first connection error of a request is reported
// to the tracker as unstable; every attempt after it reports restored when it ends. Other failures pass
// at once.
class RetryHandler : public IMessageHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IMessageHandler>, std::shared_ptr<Kelmora::Logger::IClientLogger>,
                                      Engine::DI::Optional<std::shared_ptr<Connections::IConnectionTracker>>>;

    // The tracker may be null.
    RetryHandler(std::shared_ptr<IMessageHandler> wrapped, std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                 std::shared_ptr<Connections::IConnectionTracker> connectionTracker);

    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

    // The hash a request is tracked by: the context object's identity.
    static std::int32_t HashOf(const RequestContext& context);

private:
    static Engine::Task<MessageResponse> Send(std::shared_ptr<IMessageHandler> wrapped,
                                              std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                                              std::shared_ptr<Connections::IConnectionTracker> tracker,
                                              std::shared_ptr<RequestContext> context, ValueKind kind);

    std::shared_ptr<IMessageHandler> wrapped;
    std::shared_ptr<Kelmora::Logger::IClientLogger> logger;
    std::shared_ptr<Connections::IConnectionTracker> connectionTracker;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::RetryHandler, "Kelmora.NetworkClient.MessageHandlers.RetryHandler")

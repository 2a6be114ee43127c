#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/logger/IClientLogger.h"
#include "packages/network-client/Runtime/INetworkClientSettings.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

#include <exception>
#include <memory>
#include <string>

namespace Kelmora::NetworkClient::MessageHandlers {

// Logs each request, its reply and its failure through the client logger (Log, never LogError), at the
// settings' level; nothing at None. Credentials are masked: the "Authorization" value and the token
// members of bodies and quoted reply texts.
class LogHandler : public IMessageHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IMessageHandler>, std::shared_ptr<Kelmora::Logger::IClientLogger>,
                                      std::shared_ptr<INetworkClientSettings>>;

    static constexpr const char* EmptyContent = "<empty>";
    static constexpr const char* CompressedContent = "<compressed>";

    LogHandler(std::shared_ptr<IMessageHandler> wrapped, std::shared_ptr<Kelmora::Logger::IClientLogger> clientLogger,
               std::shared_ptr<INetworkClientSettings> settings);

    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

    static std::string RequestText(const RequestContext& context, LogLevel level);
    static std::string ReplyText(const RequestContext& context, const MessageResponse& reply, LogLevel level);
    // The failure line, or "" for a failure that is rethrown without one.
    static std::string FailureText(const RequestContext& context, std::exception_ptr failure);

private:
    struct Sink {
        std::shared_ptr<Kelmora::Logger::IClientLogger> logger;
        std::shared_ptr<INetworkClientSettings> settings;
        void Write(const std::string& text) const;
    };

    static Engine::Task<MessageResponse> Send(std::shared_ptr<IMessageHandler> wrapped, Sink sink,
                                              std::shared_ptr<RequestContext> context, ValueKind kind);

    std::shared_ptr<IMessageHandler> wrapped;
    Sink sink;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::LogHandler, "Kelmora.NetworkClient.MessageHandlers.LogHandler")

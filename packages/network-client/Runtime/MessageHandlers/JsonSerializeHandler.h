#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/network-client/Runtime/IJsonConverter.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// Sends a non-text payload as its JSON text, and decodes replies declared exactly "application/json"
// (ignoring case) for text and typed requests. A request for no value is never decoded, so any 2xx reply
// serves it.
class JsonSerializeHandler : public IMessageHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IMessageHandler>, std::shared_ptr<IJsonConverter>>;

    JsonSerializeHandler(std::shared_ptr<IMessageHandler> wrapped, std::shared_ptr<IJsonConverter> jsonConverter);

    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) override;

    // "Не удалось десериализовать ответ в виде JSON. " + text + ". \n Ошибка: " + message
    static std::string MalformedReplyWarning(const std::string& text, const std::string& message);

private:
    static Engine::Task<MessageResponse> Send(std::shared_ptr<IMessageHandler> wrapped,
                                              std::shared_ptr<IJsonConverter> converter,
                                              std::shared_ptr<RequestContext> context, ValueKind kind);
    static MessageResponse Decode(IJsonConverter& converter, MessageResponse reply, ValueKind kind);

    std::shared_ptr<IMessageHandler> wrapped;
    std::shared_ptr<IJsonConverter> jsonConverter;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::JsonSerializeHandler,
                 "Kelmora.NetworkClient.MessageHandlers.JsonSerializeHandler")

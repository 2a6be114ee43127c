/*
 * Converts text at both ends of the chain: a string payload becomes body data on the way in, and
 * reply content becomes a JSON string value on the way out. Other payloads go through on the
 * caller's own context.
 */
#include "packages/network-client/Runtime/MessageHandlers/StringPayloadHandler.h"

#include "engine/core/Exceptions.h"
#include "packages/network-client/Runtime/MessageHandlers/ContextLease.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"

namespace Kelmora::NetworkClient::MessageHandlers {

StringPayloadHandler::StringPayloadHandler(std::shared_ptr<IMessageHandler> wrapped) : wrapped(std::move(wrapped)) {
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
}

Engine::Task<MessageResponse> StringPayloadHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) {
    return Send(wrapped, std::move(context), kind);
}

Engine::Task<MessageResponse> StringPayloadHandler::Send(std::shared_ptr<IMessageHandler> wrapped,
                                                         std::shared_ptr<RequestContext> context, ValueKind kind) {
    // Declared outside the if so that a rebuilt context stays leased until the send has finished;
    // it stays empty when nothing is rebuilt.
    ContextLease lease;
    std::shared_ptr<RequestContext> sent = context;
    if (const auto* text = std::get_if<std::string>(&context->Payload())) {
        sent = RequestContextBuilderExtensions::Rebuild(*context).WithBodyData(*text).Complete();
        lease = ContextLease(sent);
    }
    MessageResponse reply = co_await wrapped->SendAsync(sent, kind);
    // A value set by an inner handler is kept. The content is wrapped, not parsed: {"a":1} becomes
    // a string of seven characters, not an object.
    if (!reply.Value() && reply.Content() && kind == ValueKind::Text)
        co_return MessageResponse(reply, Engine::Json(*reply.Content()));
    co_return reply;
}

} // namespace Kelmora::NetworkClient::MessageHandlers

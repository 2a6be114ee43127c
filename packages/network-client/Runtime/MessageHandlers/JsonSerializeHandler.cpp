/*
 * Turns non-text payloads into JSON text on the way in and JSON replies into values on the way
 * back. Send serializes into a copy of the context, asks the inner handlers for text whatever the
 * caller wanted, then leaves the caller's kind to Decode. Decode returns the reply without a
 * value, with a parsed value, or, for a text request it could not parse, as it came.
 */
#include "packages/network-client/Runtime/MessageHandlers/JsonSerializeHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/web/WebHeaders.h"
#include "packages/network-client/Runtime/MessageHandlers/ContextLease.h"
#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"
#include "packages/network-client/Runtime/NetworkConstants.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"

namespace Kelmora::NetworkClient::MessageHandlers {

namespace {

bool IsDeclaredJson(const MessageResponse& reply) {
    if (!reply.ResponseHeaders())
        return false;
    const ResponseHeaderMap& headers = *reply.ResponseHeaders();
    auto found = headers.find(NetworkConstants::ContentTypeHeader);
    if (found == headers.end())
        return false;
    const Engine::Web::HeaderNameLess less;
    // Neither text sorts before the other, so they are equal ignoring case. The whole value must
    // match: "application/json; charset=utf-8" is not taken as JSON.
    return !less(found->second, NetworkConstants::JsonContentType) && !less(NetworkConstants::JsonContentType, found->second);
}

// The reply's text: its text value when the handlers inside gave one, else its content.
std::string ReplyText(const MessageResponse& reply) {
    if (reply.Value() && reply.Value()->is_string())
        return reply.Value()->get<std::string>();
    return reply.Content().value_or(std::string());
}

Engine::Json PayloadAsJson(const RequestPayload& payload) {
    if (const auto* object = std::get_if<Engine::Json>(&payload))
        return *object;
    // A payload holding no JSON value is serialized as JSON null.
    return Engine::Json(nullptr);
}

} // namespace

JsonSerializeHandler::JsonSerializeHandler(std::shared_ptr<IMessageHandler> wrapped,
                                           std::shared_ptr<IJsonConverter> jsonConverter)
    : wrapped(std::move(wrapped)), jsonConverter(std::move(jsonConverter)) {
    // Checks the members, since the parameters of the same names have been moved from.
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
    if (!this->jsonConverter)
        throw Engine::ArgumentNullException("jsonConverter");
}

Engine::Task<MessageResponse> JsonSerializeHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind kind) {
    return Send(wrapped, jsonConverter, std::move(context), kind);
}

std::string JsonSerializeHandler::MalformedReplyWarning(const std::string& text, const std::string& message) {
    return "Не удалось десериализовать ответ в виде JSON. " + CredentialMask::MaskTokens(text) +
           ". \n Ошибка: " + message;
}

// Works on shared pointers taken by value, so the inner handler, converter and context last
// through the wait even if this object does not.
Engine::Task<MessageResponse> JsonSerializeHandler::Send(std::shared_ptr<IMessageHandler> wrapped,
                                                         std::shared_ptr<IJsonConverter> converter,
                                                         std::shared_ptr<RequestContext> context, ValueKind kind) {
    // Stays empty for a text payload: that context came from the caller and must not be disposed
    // here.
    ContextLease lease;
    std::shared_ptr<RequestContext> sent = context;
    if (!IsTextPayload(context->Payload())) {
        const std::string json = converter->Serialize(PayloadAsJson(context->Payload()));
        sent = RequestContextBuilderExtensions::Rebuild(*context).WithPayload(json).Complete();
        lease = ContextLease(sent);
    }
    MessageResponse reply = co_await wrapped->SendAsync(sent, ValueKind::Text);
    co_return Decode(*converter, std::move(reply), kind);
}

MessageResponse JsonSerializeHandler::Decode(IJsonConverter& converter, MessageResponse reply, ValueKind kind) {
    if (kind == ValueKind::None)
        return MessageResponse(reply, std::nullopt);
    if (IsDeclaredJson(reply)) {
        const std::string text = ReplyText(reply);
        std::optional<Engine::Json> value;
        try {
            value = converter.Deserialize(text);
        } catch (const Engine::JsonException& error) {
            // Malformed JSON does not fail the request: value stays empty and control falls
            // through to the undecoded results below.
            Engine::Debug::LogWarning(MalformedReplyWarning(text, error.Message()));
        }
        if (value) {
            // Well-formed JSON of a shape text cannot take fails the request.
            if (kind == ValueKind::Text && (value->is_object() || value->is_array()))
                throw Engine::JsonException(std::string("A JSON ") + (value->is_object() ? "object" : "array") +
                                            " cannot be read as text.");
            // JSON null counts as no value, for text and typed requests alike.
            if (value->is_null())
                return MessageResponse(reply, std::nullopt);
            return MessageResponse(reply, std::move(value));
        }
    }
    // Reached when the reply is not declared JSON or failed to parse: a text request gets it
    // unchanged, a typed one gets no value.
    if (kind == ValueKind::Text)
        return reply;
    return MessageResponse(reply, std::nullopt);
}

} // namespace Kelmora::NetworkClient::MessageHandlers

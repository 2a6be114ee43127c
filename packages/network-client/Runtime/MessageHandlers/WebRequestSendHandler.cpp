/*
 * Turns a context into a single engine web transfer and its result into a MessageResponse.
 * TransferFor first gathers the URL, method, body, timeout and header lines; Send then notifies
 * the context, awaits the transfer under the context's cancellation token and throws unless it
 * succeeded. The reply carries no decoded value, which is left to the outer handlers.
 */
#include "packages/network-client/Runtime/MessageHandlers/WebRequestSendHandler.h"

#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestException.h"
#include "packages/network-client/Runtime/NetworkConstants.h"

namespace Kelmora::NetworkClient::MessageHandlers {

namespace {

// Two names are equal when neither sorts before the other, so equality follows the engine's own
// ordering of header names.
bool SameName(const std::string& left, const char* right) {
    const Engine::Web::HeaderNameLess less;
    return !less(left, right) && !less(right, left);
}

// Skipping empty values means that an Authorization header blanked by OAuthMessageHandler produces
// no line at all.
void AddHeader(std::vector<std::string>& lines, const std::string& name, const std::string& value) {
    if (!value.empty())
        lines.push_back(name + ": " + value);
}

Engine::Web::WebTransferRequest TransferFor(const RequestContext& context) {
    Engine::Web::WebTransferRequest request;
    request.url = context.Url();
    request.method = context.Method();
    // For GET the upload member keeps its default, even if the context holds body data.
    if (context.Method() != "GET")
        request.upload = context.BodyData();
    request.timeoutSeconds = context.TimeoutInSeconds();
    // Empty values are left out; the two content headers come last, from the context's views.
    for (const auto& [name, value] : context.Headers().Collection())
        if (!SameName(name, NetworkConstants::ContentTypeHeader) && !SameName(name, NetworkConstants::AcceptEncodingHeader))
            AddHeader(request.headers, name, value);
    AddHeader(request.headers, NetworkConstants::ContentTypeHeader, context.ContentType());
    AddHeader(request.headers, NetworkConstants::AcceptEncodingHeader, context.AcceptEncoding());
    return request;
}

} // namespace

// The kind is ignored, because the body is returned as received whatever the caller asked for.
Engine::Task<MessageResponse> WebRequestSendHandler::SendAsync(std::shared_ptr<RequestContext> context, ValueKind) {
    return Send(std::move(context));
}

Engine::Task<MessageResponse> WebRequestSendHandler::Send(std::shared_ptr<RequestContext> context) {
    Engine::Web::WebTransferRequest request = TransferFor(*context);
    // The request is already built at this point, so nothing OnSend changes in the context can
    // affect this transfer.
    context->OnSend();
    std::shared_ptr<Engine::Web::WebTransfer> transfer =
        co_await Engine::Web::WebRequest::SendAsync(std::move(request), context->CancellationToken());
    // Must come before the reply is built, so outer handlers see a failed transfer as an exception
    // and never as a MessageResponse.
    Engine::Web::WebRequestException::ThrowUnlessSuccess(*transfer);
    co_return MessageResponse(transfer->Body(), transfer->HttpStatus(), transfer->ResponseHeaders(),
                              transfer->ResultError());
}

} // namespace Kelmora::NetworkClient::MessageHandlers

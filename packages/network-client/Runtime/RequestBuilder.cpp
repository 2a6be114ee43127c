/*
 * Collects one request's options through chained calls, then turns them into a RequestContext and
 * sends that through the handler chain. Awaited calls go through Execute and Send and yield the
 * reply's value, while handle calls go through Start and SendInBackground and report the outcome
 * on the context. Both paths copy the settings when called, so later changes to the builder do not
 * reach a request already started.
 */
#include "packages/network-client/Runtime/RequestBuilder.h"

#include "packages/network-client/Runtime/MessageHandlers/ContextLease.h"
#include "packages/network-client/Runtime/NetworkConstants.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"

namespace Kelmora::NetworkClient {

namespace {

using MessageHandlers::IMessageHandler;

// Takes the pointers by value so that they live in the coroutine frame; the builder that started
// the send may be a temporary that is gone before the reply arrives.
Engine::Task<std::optional<Engine::Json>> Send(std::shared_ptr<IMessageHandler> handler,
                                               std::shared_ptr<RequestContext> context, ValueKind kind) {
    // Declared before the reply, so it spans the await and is destroyed only after the value has
    // been taken and the reply itself is gone.
    MessageHandlers::ContextLease lease(context);
    MessageResponse reply = co_await handler->SendAsync(context, kind);
    co_return reply.Value();
}

// The unreachable co_return makes this a coroutine; without it the exception would leave the call
// directly instead of ending up in the task.
Engine::Task<std::optional<Engine::Json>> Fail(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    co_return std::nullopt;
}

// Drops the value but still awaits the reply, so failures and cancellation reach the caller.
Engine::Task<void> Discard(Engine::Task<std::optional<Engine::Json>> reply) {
    co_await std::move(reply);
}

// Runs a request behind its handle and records how it ended there.
Engine::Task<void> SendInBackground(std::shared_ptr<IMessageHandler> handler, std::shared_ptr<RequestContext> context,
                                    ValueKind kind) {
    // The outcome is kept in locals and reported after the try block, so an exception thrown while
    // reporting is not caught here and reported as a second outcome.
    std::exception_ptr failure;
    bool cancelled = false;
    std::shared_ptr<MessageResponse> reply;
    try {
        MessageResponse received = co_await handler->SendAsync(context, kind);
        // Moved to shared ownership because the context keeps the reply after this coroutine ends.
        reply = std::make_shared<MessageResponse>(std::move(received));
    } catch (const Engine::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (cancelled)
        context->OnCancel();
    else if (failure)
        context->OnFail(failure);
    else
        context->OnComplete(std::move(reply));
}

} // namespace

RequestBuilder::Factory::Factory(std::shared_ptr<IMessageHandler> messageHandler,
                                 std::shared_ptr<INetworkClientSettings> settings)
    : messageHandler(std::move(messageHandler)), settings(std::move(settings)) {
    // The parameters share the members' names and have already been moved from, so the checks need
    // `this->` to see the stored pointers.
    if (!this->messageHandler)
        throw Engine::ArgumentNullException("messageHandler");
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
}

RequestBuilder RequestBuilder::Factory::Create(std::string endpoint) const {
    return RequestBuilder(std::move(endpoint), messageHandler, *settings);
}

RequestBuilder::RequestBuilder(std::string endpoint, std::shared_ptr<IMessageHandler> messageHandler,
                               const INetworkClientSettings& clientSettings)
    : endpoint(std::move(endpoint)), messageHandler(std::move(messageHandler)) {
    // Set first, so a later WithHeader with exactly the same name replaces it; a name in different
    // case is added as a second entry.
    settings.headers.Add(NetworkConstants::ContentTypeHeader, NetworkConstants::JsonContentType);
    settings.retrySettings = clientSettings.GetRetrySettings();
}

RequestBuilder& RequestBuilder::WithMethod(std::string method) {
    settings.method = std::move(method);
    return *this;
}

RequestBuilder& RequestBuilder::WithPayload(RequestPayload payload) {
    settings.payload = std::move(payload);
    return *this;
}

RequestBuilder& RequestBuilder::RequireAuthentication() {
    settings.requireAuthentication = true;
    return *this;
}

RequestBuilder& RequestBuilder::EnableCompression() {
    settings.supportCompression = true;
    settings.headers.Add(NetworkConstants::AcceptEncodingHeader, NetworkConstants::GzipContentEncoding);
    return *this;
}

RequestBuilder& RequestBuilder::WithRetryPolicy(RetrySettings retrySettings) {
    settings.retrySettings = retrySettings;
    return *this;
}

RequestBuilder& RequestBuilder::WithHeader(const std::string& key, const std::string& value) {
    settings.headers.Add(key, value);
    return *this;
}

RequestBuilder& RequestBuilder::WithHeaders(const RequestHeaders& headers) {
    settings.headers.Add(headers);
    return *this;
}

RequestBuilder& RequestBuilder::WithQuery(const std::string& key, const Engine::FormatArg& value) {
    settings.query.Add(key, value);
    return *this;
}

RequestBuilder& RequestBuilder::WithQueries(const RequestQuery& queries) {
    settings.query.Add(queries);
    return *this;
}

Engine::Task<void> RequestBuilder::ExecuteAsync(Engine::CancellationToken token) {
    return Discard(Execute(ValueKind::None, std::move(token)));
}

// Only building the context is guarded here: its exception becomes a failed task, so callers meet
// every such error at the await.
Engine::Task<std::optional<Engine::Json>> RequestBuilder::Execute(ValueKind kind, Engine::CancellationToken token) {
    std::shared_ptr<RequestContext> context;
    try {
        context = RequestContextBuilder(endpoint, settings, std::move(token)).Complete();
    } catch (...) {
        return Fail(std::current_exception());
    }
    return Send(messageHandler, std::move(context), kind);
}

std::shared_ptr<IRequestHandler> RequestBuilder::Start(ValueKind kind, Engine::CancellationToken token) {
    // Unlike Execute, an empty endpoint throws straight to the caller, before any handle exists.
    std::shared_ptr<RequestContext> context = RequestContextBuilder(endpoint, settings, std::move(token)).Complete();
    // The context is copied, not moved, since the background send and the caller share it. The
    // task can be forgotten because its outcome is stored on the context.
    SendInBackground(messageHandler, context, kind).Forget();
    return context;
}

} // namespace Kelmora::NetworkClient

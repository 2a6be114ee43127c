/*
 * Gathers request data by value and turns it into a RequestContext that has its own pooled maps
 * and cancellation source. It starts either from a request builder's settings or from an existing
 * context, whose copy can then be altered without touching the original. Complete belongs last,
 * because it gives up the builder's maps.
 */
#include "packages/network-client/Runtime/RequestContextBuilder.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::NetworkClient {

// GetPooled copies the entries into fresh maps, so the caller's settings stay intact and can be
// changed independently.
RequestContextBuilder::RequestContextBuilder(std::string endpoint, const RequestSettings& settings,
                                             Engine::CancellationToken token)
    : endpoint(std::move(endpoint)), method(settings.method), payload(settings.payload),
      requireAuthentication(settings.requireAuthentication), supportCompression(settings.supportCompression),
      retrySettings(settings.retrySettings), headers(RequestHeaders::GetPooled(&settings.headers.Collection())),
      query(RequestQuery::GetPooled(&settings.query.Collection())), cancellationToken(std::move(token)) {}

// The response, try count, timer and disposed flag are not carried over; the new context starts
// with its own.
RequestContextBuilder::RequestContextBuilder(const RequestContext& context)
    : endpoint(context.Endpoint()), method(context.Method()), payload(context.Payload()),
      requireAuthentication(context.ShouldAuthenticate()), supportCompression(context.SupportCompression()),
      retrySettings(context.GetRetrySettings()), headers(RequestHeaders::GetPooled(&context.Headers().Collection())),
      query(RequestQuery::GetPooled(&context.Query().Collection())), bodyData(context.BodyData()),
      cancellationToken(context.CancellationToken()) {}

RequestContextBuilder& RequestContextBuilder::WithEndpoint(std::string value) {
    endpoint = std::move(value);
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithMethod(std::string value) {
    method = std::move(value);
    return *this;
}

// Leaves bodyData untouched, so a body copied from an earlier context stays until WithBodyData
// replaces it.
RequestContextBuilder& RequestContextBuilder::WithPayload(RequestPayload value) {
    payload = std::move(value);
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithAuthentication(bool value) {
    requireAuthentication = value;
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithCompression(bool value) {
    supportCompression = value;
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithRetrySettings(RetrySettings value) {
    retrySettings = value;
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithHeader(const std::string& key, const std::string& value) {
    headers.Add(key, value);
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithHeaders(const RequestHeaders& value) {
    headers.Add(value);
    return *this;
}

RequestContextBuilder& RequestContextBuilder::WithQueryParam(const std::string& key, const Engine::FormatArg& value) {
    query.Add(key, value);
    return *this;
}

// Passing nullopt removes a body that was set before.
RequestContextBuilder& RequestContextBuilder::WithBodyData(std::optional<std::string> value) {
    bodyData = std::move(value);
    return *this;
}

std::shared_ptr<RequestContext> RequestContextBuilder::Complete() {
    // Checked before anything is created or returned to the pool, so a throw leaves the builder as
    // it was.
    if (endpoint.empty())
        throw Engine::ArgumentNullException("endpoint");
    // The constructor is private and open only to this friend class; std::make_shared could not
    // reach it.
    std::shared_ptr<RequestContext> context(new RequestContext());
    context->endpoint = endpoint;
    // The endpoint is stored without the pairs and the URL is derived from it, so rebuilding from
    // a context does not append the same query twice.
    context->url = query.CreateUrl(endpoint);
    context->method = method;
    context->payload = payload;
    context->shouldAuthenticate = requireAuthentication;
    context->supportCompression = supportCompression;
    context->retrySettings = retrySettings;
    context->bodyData = bodyData;
    context->cancellationSource = Engine::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken);
    // The token has to come from the linked source, so it is read only after that source is in
    // place; handlers then observe both the caller's cancellation and the context's own Cancel.
    context->cancellationToken = context->cancellationSource.Token();
    context->headers = RequestHeaders::GetPooled(&headers.Collection());
    context->query = RequestQuery::GetPooled(&query.Collection());
    headers.Dispose();
    query.Dispose();
    return context;
}

} // namespace Kelmora::NetworkClient

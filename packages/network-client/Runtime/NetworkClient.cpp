/*
 * Starts request builders that already carry the client's shared headers. Get, Put and Post go
 * through Create, which sets URL, headers and method; Put and Post then add the payload. Nothing
 * is sent here: the caller receives the builder and continues from there.
 */
#include "packages/network-client/Runtime/NetworkClient.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::NetworkClient {

NetworkClient::NetworkClient(std::shared_ptr<RequestBuilder::Factory> factory) : factory(std::move(factory)) {
    if (!this->factory)
        throw Engine::ArgumentNullException("factory");
}

RequestBuilder NetworkClient::Create(std::string url, std::string method) {
    // The factory is known to be non-null, since the constructor rejects null.
    RequestBuilder builder = factory->Create(std::move(url));
    builder.WithHeaders(headers).WithMethod(std::move(method));
    return builder;
}

RequestBuilder NetworkClient::Get(std::string url) {
    return Create(std::move(url), "GET");
}

RequestBuilder NetworkClient::Put(std::string url, RequestPayload payload) {
    RequestBuilder builder = Create(std::move(url), "PUT");
    builder.WithPayload(std::move(payload));
    return builder;
}

RequestBuilder NetworkClient::Post(std::string url, RequestPayload payload) {
    RequestBuilder builder = Create(std::move(url), "POST");
    builder.WithPayload(std::move(payload));
    return builder;
}

} // namespace Kelmora::NetworkClient

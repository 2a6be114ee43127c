#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/RequestBuilder.h"

#include <string>

namespace Kelmora::NetworkClient {

// The way the system talks to the backend: a new builder per request, or a one-call send. The typed
// one-call sends are templates over the builder, so they live on the builder (ExecuteAsync<T>).
class INetworkClient {
public:
    virtual ~INetworkClient() = default;

    // Copied into every request.
    virtual RequestHeaders& Headers() = 0;
    virtual RequestBuilder Get(std::string url) = 0;
    virtual RequestBuilder Put(std::string url, RequestPayload payload) = 0;
    virtual RequestBuilder Post(std::string url, RequestPayload payload) = 0;

    template <class T>
    Engine::Task<T> GetAsync(std::string url, Engine::CancellationToken token) {
        return Get(std::move(url)).template ExecuteAsync<T>(std::move(token));
    }
    template <class T>
    Engine::Task<T> PutAsync(std::string url, RequestPayload payload, Engine::CancellationToken token) {
        return Put(std::move(url), std::move(payload)).template ExecuteAsync<T>(std::move(token));
    }
    template <class T>
    Engine::Task<T> PostAsync(std::string url, RequestPayload payload, Engine::CancellationToken token) {
        return Post(std::move(url), std::move(payload)).template ExecuteAsync<T>(std::move(token));
    }
};

} // namespace Kelmora::NetworkClient

ENGINE_TYPE_NAME(Kelmora::NetworkClient::INetworkClient, "Kelmora.NetworkClient.INetworkClient")

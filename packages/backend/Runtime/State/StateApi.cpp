/*
 * Builds the HTTP requests that read and write one user's state. Both go through Url and
 * Configure, so they share address, authentication, compression and retry settings; FetchState
 * returns a task for the text, while SendState hands back a request handle.
 */
#include "packages/backend/Runtime/State/StateApi.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::Backend::State {

StateApi::StateApi(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                   std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings)
    : networkClient(std::move(networkClient)), backendApiSettings(std::move(backendApiSettings)) {
    if (!this->networkClient)
        throw Engine::ArgumentNullException("networkClient");
    if (!this->backendApiSettings)
        throw Engine::ArgumentNullException("backendApiSettings");
}

std::string StateApi::Url(const std::string& userId) const {
    // The base is asked for at each request, so a mode switch is followed; an id of "42" ends the
    // URL in "/42".
    return backendApiSettings->GetGameStateUrl() + "/" + userId;
}

NetworkClient::RequestBuilder& StateApi::Configure(NetworkClient::RequestBuilder& builder) const {
    // Returns a reference, not a new builder, so the caller keeps its builder in a named local
    // that lives through the Execute call.
    return builder.RequireAuthentication().EnableCompression().WithRetryPolicy(backendApiSettings->StateRetrySettings());
}

Engine::Task<std::string> StateApi::FetchState(std::string userId, Engine::CancellationToken token) {
    NetworkClient::RequestBuilder builder = networkClient->Get(Url(userId));
    return Configure(builder).ExecuteAsync<std::string>(std::move(token));
}

std::shared_ptr<NetworkClient::IRequestHandler> StateApi::SendState(std::string userId, std::string gameState,
                                                                    Engine::CancellationToken token) {
    NetworkClient::RequestBuilder builder =
        networkClient->Put(Url(userId), NetworkClient::RequestPayload(std::move(gameState)));
    return Configure(builder).ExecuteHandler<std::string>(std::move(token));
}

} // namespace Kelmora::Backend::State

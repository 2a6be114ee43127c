/*
 * Adds the current user's id to each state request and passes it on to IStateApi; the results come
 * back unchanged.
 */
#include "packages/backend/Runtime/State/BackendStateApi.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::Backend::State {

BackendStateApi::BackendStateApi(std::shared_ptr<IStateApi> stateApi,
                                 std::shared_ptr<User::IUserIdProvider> userIdProvider)
    : stateApi(std::move(stateApi)), userIdProvider(std::move(userIdProvider)) {
    // The members are tested, not the parameters of the same name, which have already been moved
    // from.
    if (!this->stateApi)
        throw Engine::ArgumentNullException("stateApi");
    if (!this->userIdProvider)
        throw Engine::ArgumentNullException("userIdProvider");
}

Engine::Task<std::string> BackendStateApi::GetState(Engine::CancellationToken token) {
    // The id is read at each call, so a request made after SetUserId uses the new one.
    return stateApi->FetchState(userIdProvider->UserId(), std::move(token));
}

std::shared_ptr<NetworkClient::IRequestHandler> BackendStateApi::SaveState(std::string gameState,
                                                                           Engine::CancellationToken token) {
    return stateApi->SendState(userIdProvider->UserId(), std::move(gameState), std::move(token));
}

} // namespace Kelmora::Backend::State

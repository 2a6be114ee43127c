/*
 * Declares the state API that supplies the user id itself, so callers pass only the state and a
 * cancellation token. It shares ownership of both collaborators and keeps no id of its own.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/State/IBackendStateApi.h"
#include "packages/backend/Runtime/State/IStateApi.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"

#include <memory>

namespace Kelmora::Backend::State {

// The game-state service for the user id published at the session start (with none yet, the URL ends
// in "/").
class BackendStateApi : public IBackendStateApi {
public:
    using Interfaces = Engine::DI::Interfaces<IBackendStateApi>;
    using Inject = Engine::DI::Inject<std::shared_ptr<IStateApi>, std::shared_ptr<User::IUserIdProvider>>;

    // Throws ArgumentNullException when either pointer is null.
    BackendStateApi(std::shared_ptr<IStateApi> stateApi, std::shared_ptr<User::IUserIdProvider> userIdProvider);

    Engine::Task<std::string> GetState(Engine::CancellationToken token) override;
    // The state text is moved on to IStateApi without being looked at.
    std::shared_ptr<NetworkClient::IRequestHandler> SaveState(std::string gameState,
                                                              Engine::CancellationToken token) override;

private:
    std::shared_ptr<IStateApi> stateApi;
    // Asked anew for each request; until an id is set it gives empty text.
    std::shared_ptr<User::IUserIdProvider> userIdProvider;
};

} // namespace Kelmora::Backend::State

ENGINE_TYPE_NAME(Kelmora::Backend::State::BackendStateApi, "Kelmora.Backend.State.BackendStateApi")

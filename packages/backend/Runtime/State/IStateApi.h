#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/IRequestHandler.h"

#include <memory>
#include <string>

namespace Kelmora::Backend::State {

// The game-state service for one user, over the authenticated client. Used inside the backend package
// only; the rest of the system goes through IBackendStateApi.
class IStateApi {
public:
    virtual ~IStateApi() = default;

    // The stored state text; empty text when the reply carries none.
    virtual Engine::Task<std::string> FetchState(std::string userId, Engine::CancellationToken token) = 0;
    // Sends the state in the background; the caller owns (and disposes) the handle.
    virtual std::shared_ptr<NetworkClient::IRequestHandler> SendState(std::string userId, std::string gameState,
                                                                      Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Backend::State

ENGINE_TYPE_NAME(Kelmora::Backend::State::IStateApi, "Kelmora.Backend.State.IStateApi")

#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/IRequestHandler.h"

#include <memory>
#include <string>

namespace Kelmora::Backend::State {

// The player's game state on the backend, as one opaque text, for the current user.
class IBackendStateApi {
public:
    virtual ~IBackendStateApi() = default;

    // Fails with the chain's failure; empty text when the reply carries none.
    virtual Engine::Task<std::string> GetState(Engine::CancellationToken token) = 0;
    // Never fails at the call: the outcome is in the handle, which the caller disposes.
    virtual std::shared_ptr<NetworkClient::IRequestHandler> SaveState(std::string gameState,
                                                                      Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Backend::State

ENGINE_TYPE_NAME(Kelmora::Backend::State::IBackendStateApi, "Kelmora.Backend.State.IBackendStateApi")

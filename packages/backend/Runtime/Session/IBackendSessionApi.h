#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Backend::Session {

// Starts the backend session once per run: the stored session, or a new registration.
class IBackendSessionApi {
public:
    virtual ~IBackendSessionApi() = default;

    // True once the user id is published; false after any failure, cancellation included.
    virtual Engine::Task<bool> TryInitializeSessionAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Backend::Session

ENGINE_TYPE_NAME(Kelmora::Backend::Session::IBackendSessionApi, "Kelmora.Backend.Session.IBackendSessionApi")

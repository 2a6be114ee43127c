#pragma once

#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <string>

namespace Kelmora::Backend::Auth {

// The guard that keeps two token renewals from running at once.
class IOAuthStateProvider {
public:
    virtual ~IOAuthStateProvider() = default;

    // True while a renewal runs; `task` then ends when it does.
    virtual bool IsPendingAuthorization(Engine::Task<void>& task) const = 0;
    // Marks a renewal as running, remembering `tag`. Throws InvalidOperationException while one runs.
    virtual void AcquireAuthorizationRequest(const std::string& tag) = 0;
    // Ends the running renewal; its waiters go on.
    virtual void ReleaseAuthorizationRequest() = 0;
};

} // namespace Kelmora::Backend::Auth

ENGINE_TYPE_NAME(Kelmora::Backend::Auth::IOAuthStateProvider, "Kelmora.Backend.Auth.IOAuthStateProvider")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"

namespace Kelmora::Backend::Session {

// A session start that succeeds at once without a backend; nothing binds it.
class OfflineBackendSessionApi final : public IBackendSessionApi {
public:
    using Interfaces = Engine::DI::Interfaces<IBackendSessionApi>;

    Engine::Task<bool> TryInitializeSessionAsync(Engine::CancellationToken token) override;
    Engine::Task<void> RefreshSessionAsync(Engine::CancellationToken token);
};

} // namespace Kelmora::Backend::Session

ENGINE_TYPE_NAME(Kelmora::Backend::Session::OfflineBackendSessionApi,
                 "Kelmora.Backend.Session.OfflineBackendSessionApi")

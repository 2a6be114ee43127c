#include "packages/backend/Runtime/Session/OfflineBackendSessionApi.h"

namespace Kelmora::Backend::Session {

namespace {

Engine::Task<bool> Succeeded() {
    co_return true;
}

Engine::Task<void> Done() {
    co_return;
}

} // namespace

Engine::Task<bool> OfflineBackendSessionApi::TryInitializeSessionAsync(Engine::CancellationToken) {
    return Succeeded();
}

Engine::Task<void> OfflineBackendSessionApi::RefreshSessionAsync(Engine::CancellationToken) {
    return Done();
}

} // namespace Kelmora::Backend::Session

/*
 * Fills the integration, SDK and crash-reporting roles with coroutines that each log a line and
 * finish without a co_await, leaving the token unread. InitializeSdkAsync also yields true, so
 * code waiting on the SDK goes ahead.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseIntegrationStub.h"

#include "engine/core/Debug.h"

namespace Kelmora::Integrations::Adapters::Firebase {

Engine::Task<void> FirebaseIntegrationStub::InitializeIntegrationAsync(Engine::CancellationToken) {
    Engine::Debug::Log("Editor Firebase integration initialized");
    co_return;
}

Engine::Task<bool> FirebaseIntegrationStub::InitializeSdkAsync(Engine::CancellationToken) {
    Engine::Debug::Log("Editor Firebase initialized");
    co_return true;
}

Engine::Task<void> FirebaseIntegrationStub::InitializeReportingAsync(Engine::CancellationToken) {
    Engine::Debug::Log("Editor Firebase crash reporting initialized");
    co_return;
}

} // namespace Kelmora::Integrations::Adapters::Firebase

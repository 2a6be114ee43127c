/*
 * Lets editor start-up go through the same interface, finishing at once without using the token.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerIntegrationStub.h"

#include "engine/core/Debug.h"

namespace Kelmora::Integrations::Adapters::AppsFlyer {

Engine::Task<void> AppsFlyerIntegrationStub::InitializeAsync(Engine::CancellationToken) {
    Engine::Debug::Log("Editor AppsFlyer integration initialized");
    // Makes the function a coroutine, which supplies the returned Task.
    co_return;
}

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

/*
 * Tags crash reporting and analytics with one user id in a task that finishes without waiting.
 */
#include "Scripts/Integrations/Firebase/FirebaseIntegrationPostProcessor.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/AppServicesSdk.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"

#include <utility>

namespace Game::Integrations::Firebase {

FirebaseIntegrationPostProcessor::FirebaseIntegrationPostProcessor(
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider)
    : userIdProvider(std::move(userIdProvider)) {
    if (!this->userIdProvider)
        throw Engine::ArgumentNullException("userIdProvider");
}

Engine::Task<void> FirebaseIntegrationPostProcessor::PostProcessAsync(Engine::CancellationToken) {
    // The token is not used, as the work has no point at which it waits.
    return Run(userIdProvider);
}

Engine::Task<void> FirebaseIntegrationPostProcessor::Run(
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider) {
    Engine::Debug::Log("Firebase пост настройка");
    // Read once, so crash reports and analytics carry the same id.
    const std::string userId = userIdProvider->UserId();
    Engine::Sdk::AppServicesSdk& sdk = Engine::Sdk::AppServicesSdk::Current();
    sdk.Crashlytics().SetUserId(userId);
    sdk.Analytics().SetAnalyticsCollectionEnabled(true);
    sdk.Analytics().SetUserId(userId);
    // Without this statement the function would not be a coroutine and would have to build and
    // return a task itself.
    co_return;
}

} // namespace Game::Integrations::Firebase

/*
 * Wraps the current user id in a finished task for callers that expect an asynchronous fetch.
 */
#include "Scripts/Integrations/IntegrationDataProvider.h"

#include "engine/core/Exceptions.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"

#include <utility>

namespace Game::Integrations {

IntegrationDataProvider::IntegrationDataProvider(std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider)
    : userIdProvider(std::move(userIdProvider)) {
    if (!this->userIdProvider)
        throw Engine::ArgumentNullException("userIdProvider");
}

Engine::Task<std::string> IntegrationDataProvider::FetchUserId(Engine::CancellationToken) {
    // The id is read now, at the call, and handed by value to the coroutine, which keeps its own
    // copy.
    return Completed(userIdProvider->UserId());
}

Engine::Task<std::string> IntegrationDataProvider::Completed(std::string userId) {
    co_return userId;
}

} // namespace Game::Integrations

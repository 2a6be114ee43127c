#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationDataProvider.h"

#include <memory>

namespace Kelmora::Backend::User {
class IUserIdProvider;
}

namespace Game::Integrations {

// Gives the integrations the backend user id as it is when asked: empty before the session has started.
class IntegrationDataProvider : public Kelmora::Integrations::IIntegrationDataProvider {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Backend::User::IUserIdProvider>>;

    // Throws ArgumentNullException for a null provider.
    explicit IntegrationDataProvider(std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider);

    // Completes at once.
    Engine::Task<std::string> FetchUserId(Engine::CancellationToken token) override;

private:
    static Engine::Task<std::string> Completed(std::string userId);

    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider;
};

} // namespace Game::Integrations

ENGINE_TYPE_NAME(Game::Integrations::IntegrationDataProvider, "Game.Integrations.IntegrationDataProvider")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/IFirebasePostProcess.h"

#include <memory>

namespace Kelmora::Backend::User {
class IUserIdProvider;
}

namespace Game::Integrations::Firebase {

// Run by the app-services integration once the SDK is ready: tags crash reports and analytics with the
// backend user id and switches analytics collection on. Completes at once.
class FirebaseIntegrationPostProcessor : public Kelmora::Integrations::IFirebasePostProcess {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Backend::User::IUserIdProvider>>;

    // Throws ArgumentNullException for a null provider.
    explicit FirebaseIntegrationPostProcessor(std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider);

    Engine::Task<void> PostProcessAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<void> Run(std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider);

    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider;
};

} // namespace Game::Integrations::Firebase

ENGINE_TYPE_NAME(Game::Integrations::Firebase::FirebaseIntegrationPostProcessor,
                 "Game.Integrations.Firebase.FirebaseIntegrationPostProcessor")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebase.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"
#include "packages/integrations/Runtime/Scripts/IFirebasePostProcess.h"

#include <memory>
#include <vector>

namespace Kelmora::Integrations::Adapters::Firebase {

// Waits for the shared dependency check; once the SDK is ready, runs the post-process steps one after
// another, in binding order. Nothing runs when the SDK is not ready.
class FirebaseIntegration : public IFirebase {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IFirebaseInitializer>,
                                      std::vector<std::shared_ptr<IFirebasePostProcess>>>;

    FirebaseIntegration(std::shared_ptr<IFirebaseInitializer> initializer,
                        std::vector<std::shared_ptr<IFirebasePostProcess>> postProcessors);

    bool IsInitialized() const override { return initializer->IsInitialized(); }
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<void> Start(std::shared_ptr<IFirebaseInitializer> initializer,
                                    std::vector<std::shared_ptr<IFirebasePostProcess>> postProcessors,
                                    Engine::CancellationToken token);

    std::shared_ptr<IFirebaseInitializer> initializer;
    std::vector<std::shared_ptr<IFirebasePostProcess>> postProcessors;
};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::FirebaseIntegration,
                 "Kelmora.Integrations.Adapters.Firebase.FirebaseIntegration")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/sdk/AppServicesDependencyStatus.h"
#include "engine/tasks/CompletionSource.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"

#include <memory>
#include <optional>

namespace Kelmora::Integrations::Adapters::Firebase {

// Runs the SDK's dependency check once per instance (one per container) and hands its outcome, a
// failure included, to every caller: the first call starts the check, later ones await the same one.
// The check is abandoned (every caller then fails with TaskCanceledException) when the first caller's
// token ends. Must be owned by a std::shared_ptr: the check keeps its initialiser alive while it runs.
class FirebaseInitializer : public IFirebaseInitializer, public std::enable_shared_from_this<FirebaseInitializer> {
public:
    bool IsInitialized() const override { return isInitialized; }
    Engine::Task<bool> InitializeAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<bool> Initialize(std::shared_ptr<FirebaseInitializer> self, Engine::CancellationToken token);
    static Engine::Task<bool> Check(std::shared_ptr<FirebaseInitializer> self, Engine::CancellationToken token);
    static Engine::Task<Engine::Sdk::AppServicesDependencyStatus> CheckDependencies(Engine::CancellationToken token);
    // Completes `to` with the outcome of `work`.
    template <class T>
    static Engine::Task<void> Forward(Engine::Task<T> work, std::shared_ptr<Engine::CompletionSource<T>> to);

    bool isInitialized = false;
    std::shared_ptr<Engine::CompletionSource<bool>> initializationTask;
};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::FirebaseInitializer,
                 "Kelmora.Integrations.Adapters.Firebase.FirebaseInitializer")

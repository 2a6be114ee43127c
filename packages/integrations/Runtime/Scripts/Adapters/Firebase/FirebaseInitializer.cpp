#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseInitializer.h"

#include "engine/core/CancellationTokenRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/sdk/AppServicesSdk.h"

#include <exception>
#include <utility>

namespace Kelmora::Integrations::Adapters::Firebase {

using Engine::Sdk::AppServicesDependencyStatus;

template <class T>
Engine::Task<void> FirebaseInitializer::Forward(Engine::Task<T> work, Engine::CompletionSource<T> to) {
    std::exception_ptr failure;
    try {
        T outcome = co_await std::move(work);
        to.TrySetResult(std::move(outcome));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        to.TrySetException(failure);
}

Engine::Task<bool> FirebaseInitializer::InitializeAsync(Engine::CancellationToken token) {
    return Initialize(shared_from_this(), std::move(token));
}

Engine::Task<bool> FirebaseInitializer::Initialize(std::shared_ptr<FirebaseInitializer> self,
                                                   Engine::CancellationToken token) {
    if (self->isInitialized)
        co_return true;
    if (!self->initializationTask) {
        self->initializationTask = Engine::CompletionSource<bool>();
        Forward(Check(self, token), *self->initializationTask).Forget();
    }
    Engine::CompletionSource<bool> check = *self->initializationTask;
    const bool ready = co_await check.Task();
    co_return ready;
}

Engine::Task<bool> FirebaseInitializer::Check(std::shared_ptr<FirebaseInitializer> self,
                                              Engine::CancellationToken token) {
    Engine::Debug::Log("Switching to main thread to check and fix Firebase dependencies");
    // All of the system's code runs on the main thread already, so the switch goes on at once.
    Engine::Debug::Log("Start Firebase dependencies check and fix...");
    const AppServicesDependencyStatus status = co_await CheckDependencies(token);
    if (status != AppServicesDependencyStatus::Available) {
        Engine::Debug::LogError(Engine::Format("Cannot check and fix Firebase dependencies, status {0}", status));
        co_return false;
    }
    Engine::Sdk::AppServicesSdk::Current().DefaultInstance();
    self->isInitialized = true;
    co_return true;
}

Engine::Task<AppServicesDependencyStatus> FirebaseInitializer::CheckDependencies(Engine::CancellationToken token) {
    Engine::CompletionSource<AppServicesDependencyStatus> status;
    Forward(Engine::Sdk::AppServicesSdk::Current().CheckAndFixDependenciesAsync(), status).Forget();
    Engine::CancellationTokenRegistration abandon = token.Register([status]() mutable { status.TrySetCanceled(); });
    const AppServicesDependencyStatus found = co_await status.Task();
    co_return found;
}

} // namespace Kelmora::Integrations::Adapters::Firebase

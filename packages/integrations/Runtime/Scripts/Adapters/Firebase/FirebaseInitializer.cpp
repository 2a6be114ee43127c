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
Engine::Task<void> FirebaseInitializer::Forward(Engine::Task<T> work, std::shared_ptr<Engine::CompletionSource<T>> to) {
    std::exception_ptr failure;
    try {
        T outcome = co_await std::move(work);
        to->TrySetResult(std::move(outcome));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        to->TrySetException(failure);
}

Engine::Task<bool> FirebaseInitializer::InitializeAsync(Engine::CancellationToken token) {
    return Initialize(shared_from_this(), std::move(token));
}

Engine::Task<bool> FirebaseInitializer::Initialize(std::shared_ptr<FirebaseInitializer> self,
                                                   Engine::CancellationToken token) {
    if (self->isInitialized)
        co_return true;
    if (!self->initializationTask) {
        self->initializationTask = std::make_shared<Engine::CompletionSource<bool>>();
        Forward(Check(self, token), self->initializationTask).Forget();
    }
    // Only the task is held while waiting: the source stays with the initialiser and the running check.
    Engine::Task<bool> check = self->initializationTask->Task();
    self.reset();
    const bool ready = co_await std::move(check);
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
    // The source lives with the forwarding of the SDK's answer; the token's callback reaches it weakly,
    // so a check whose SDK never answers releases it (and its waiters) instead of waiting forever.
    auto status = std::make_shared<Engine::CompletionSource<AppServicesDependencyStatus>>();
    Engine::Task<AppServicesDependencyStatus> answer = status->Task();
    Forward(Engine::Sdk::AppServicesSdk::Current().CheckAndFixDependenciesAsync(), status).Forget();
    std::weak_ptr<Engine::CompletionSource<AppServicesDependencyStatus>> weak = status;
    status.reset();
    Engine::CancellationTokenRegistration abandon = token.Register([weak] {
        if (auto pending = weak.lock())
            pending->TrySetCanceled();
    });
    const AppServicesDependencyStatus found = co_await std::move(answer);
    co_return found;
}

} // namespace Kelmora::Integrations::Adapters::Firebase

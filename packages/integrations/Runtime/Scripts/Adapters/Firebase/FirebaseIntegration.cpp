/*
 * Runs the post-process steps after the dependency check has succeeded. The coroutine holds its
 * own copies of the initializer and the step list, so it can outlive the integration object.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseIntegration.h"

#include "engine/core/Exceptions.h"

#include <utility>

namespace Kelmora::Integrations::Adapters::Firebase {

FirebaseIntegration::FirebaseIntegration(std::shared_ptr<IFirebaseInitializer> initializer,
                                         std::vector<std::shared_ptr<IFirebasePostProcess>> postProcessors)
    : initializer(std::move(initializer)), postProcessors(std::move(postProcessors)) {
    if (!this->initializer)
        throw Engine::ArgumentNullException("initializer");
}

Engine::Task<void> FirebaseIntegration::InitializeAsync(Engine::CancellationToken token) {
    return Start(initializer, postProcessors, std::move(token));
}

Engine::Task<void> FirebaseIntegration::Start(std::shared_ptr<IFirebaseInitializer> initializer,
                                              std::vector<std::shared_ptr<IFirebasePostProcess>> postProcessors,
                                              Engine::CancellationToken token) {
    const bool ready = co_await initializer->InitializeAsync(token);
    // Not being ready ends the task normally, so callers must ask IsInitialized to tell the
    // difference.
    if (!ready)
        co_return;
    // Each step finishes before the next begins, and one that throws ends the task and skips the
    // rest. An empty list completes right after the check.
    for (const std::shared_ptr<IFirebasePostProcess>& step : postProcessors)
        co_await step->PostProcessAsync(token);
}

} // namespace Kelmora::Integrations::Adapters::Firebase

/*
 * Keeps the injected services in Construct, then has Start launch them as one detached coroutine
 * in which each step waits for the one before. Construct has to run before Start, because Run uses
 * the service pointers without checking them.
 */
#include "apps/arena/TemporaryBackendStart.h"

#include "engine/core/Exceptions.h"

namespace Arena {

void TemporaryBackendStart::Construct(std::shared_ptr<Kelmora::Backend::Session::IBackendSessionApi> sessionApi,
                                      std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider,
                                      std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender> analyticEventsSender,
                                      std::shared_ptr<Kelmora::PingService::IPingService> pingService,
                                      std::shared_ptr<Kelmora::Logger::IClientLogger> logger) {
    services = Services{std::move(sessionApi), std::move(userIdProvider), std::move(analyticEventsSender),
                        std::move(pingService), std::move(logger)};
}

void TemporaryBackendStart::Start() {
    Run(services, GetCancellationTokenOnDestroy()).Forget();
}

// Taking the services by value gives the coroutine its own shared pointers, so they stay alive
// across each co_await without reaching back into the component.
Engine::Task<void> TemporaryBackendStart::Run(Services services, Engine::CancellationToken token) {
    const bool started = co_await services.sessionApi->TryInitializeSessionAsync(token);
    if (!started) {
        services.logger->LogError("Не удалось инициализировать сессию");
        co_return;
    }
    const std::string userId = services.userIdProvider->UserId();
    services.logger->Log("Backend session for user " + userId);
    std::exception_ptr failure;
    try {
        co_await services.analyticEventsSender->InitializeAsync(token);
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation is rethrown so that it isn't logged below as an analytics failure.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // Any other exception ends the run here, leaving the session started but the automatic ping
    // off.
    if (failure) {
        services.logger->LogError("Analytics did not start: " + Engine::DescribeException(failure));
        co_return;
    }
    services.pingService->RunAutoPing();
}

} // namespace Arena

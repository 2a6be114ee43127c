/*
 * Sends a single ping on request, or runs a loop that goes on until a ping fails or its token is
 * cancelled. RunAutoPing and regained focus both start the loop through StartPinging, which
 * cancels the one before it through the shared token source. The static coroutines work on their
 * own Pinger rather than on the service, so they can outlive it; Loop goes back to the service
 * only to report a failure.
 */
#include "packages/ping-service/PingService.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebRequestException.h"

#include <optional>
#include <vector>

namespace Kelmora::PingService {

PingService::PingService(std::shared_ptr<IPingUrlSettings> pingSettings,
                         std::shared_ptr<Common::IFocusService> focusService,
                         std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                         std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<Logger::IClientLogger> logger,
                         Engine::CancellationToken sessionToken)
    : pingSettings(std::move(pingSettings)), focusService(std::move(focusService)),
      networkClient(std::move(networkClient)), errorHandler(std::move(errorHandler)), logger(std::move(logger)),
      sessionToken(std::move(sessionToken)) {
    // The plain name would mean the constructor's parameter, which has been moved from and is null
    // by now.
    if (!this->pingSettings)
        throw Engine::ArgumentNullException("pingSettings");
    if (!this->focusService)
        throw Engine::ArgumentNullException("focusService");
    if (!this->networkClient)
        throw Engine::ArgumentNullException("networkClient");
    if (!this->errorHandler)
        throw Engine::ArgumentNullException("errorHandler");
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

PingService::Pinger PingService::MakePinger() const {
    // A loop keeps the URL and retry settings read here; changed settings count from the next
    // start.
    return Pinger{networkClient, logger, pingSettings->GetPingUrl(), pingSettings->PingRetrySettings()};
}

Engine::Task<bool> PingService::Ping(Engine::CancellationToken token) {
    return SendCatching(MakePinger(), std::move(token));
}

Engine::Task<bool> PingService::Send(Pinger pinger, Engine::CancellationToken token) {
    pinger.logger->Log("Отправка ping");
    bool cancelled = false;
    try {
        Engine::Task<void> request =
            pinger.client->Get(pinger.url).WithRetryPolicy(pinger.retrySettings).ExecuteAsync(std::move(token));
        co_await std::move(request);
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation becomes a plain false, while a web error passes on to SendCatching.
        cancelled = true;
    }
    if (cancelled)
        co_return false;
    pinger.logger->Log("Ping успешно отправлен");
    co_return true;
}

Engine::Task<bool> PingService::SendCatching(Pinger pinger, Engine::CancellationToken token) {
    // Copied first, because pinger is moved into Send and the logger is still needed after a
    // failure.
    std::shared_ptr<Logger::IClientLogger> logger = pinger.logger;
    std::optional<std::string> failure;
    bool sent = false;
    try {
        sent = co_await Send(std::move(pinger), std::move(token));
    } catch (const Engine::Web::WebRequestException& error) {
        failure = error.Error();
    }
    if (failure) {
        logger->Log("Ошибка отправки ping: " + *failure + ". Ping сервис остановлен");
        co_return false;
    }
    co_return sent;
}

void PingService::RunAutoPing() {
    // True also while focus is lost and no loop runs: it tells that automatic pinging is on, not
    // that a ping is under way.
    if (isEnabled) {
        Engine::Debug::LogWarning("PingService уже запущен");
        return;
    }
    focusLostSubscription = focusService->OnFocusLost().Subscribe([this] { HandleFocusLost(); });
    focusRegainedSubscription = focusService->OnFocusRegained().Subscribe([this](float) { StartPinging(); });
    StartPinging();
    isEnabled = true;
}

void PingService::StopAutoPing() {
    focusLostSubscription.Dispose();
    focusRegainedSubscription.Dispose();
    // The subscriptions are dropped before this, so a focus event can't start another loop
    // afterwards.
    cts.Cancel();
    isEnabled = false;
}

void PingService::StartPinging() {
    // Must come before Token() is read below, so that the new loop gets the new token and not the
    // cancelled one.
    cts.CancelAndReload(std::vector<Engine::CancellationToken>{sessionToken});
    Loop(weak_from_this(), MakePinger(), pingSettings->PingEventDelay(), cts.Token()).Forget();
}

void PingService::HandleFocusLost() {
    // The subscriptions and isEnabled stay as they are, which lets regained focus start a new
    // loop.
    cts.Cancel();
}

void PingService::StopAfterFailure() {
    logger->Log("Ping Service остановлен по причине отсутствия интернета");
    // Stopping first leaves isEnabled false when the handler starts, so RunAutoPing can be called
    // again from there.
    StopAutoPing();
    errorHandler->HandleError().Forget();
}

Engine::Task<void> PingService::Loop(std::weak_ptr<PingService> service, Pinger pinger, int delayMilliseconds,
                                     Engine::CancellationToken token) {
    for (;;) {
        // Passes a copy of pinger, since SendCatching empties its argument and the next round
        // needs it again.
        const bool sent = co_await SendCatching(pinger, token);
        if (!sent)
            break;
        co_await Engine::Delay(delayMilliseconds, Engine::DelayType::Realtime, Engine::PlayerLoopTiming::Update, token);
    }
    // A false result means either a failure or a cancellation, and the token tells which. A
    // cancelled loop must not reach StopAfterFailure, which would also stop the loop that replaced
    // it.
    if (token.IsCancellationRequested())
        co_return;
    if (std::shared_ptr<PingService> alive = service.lock())
        alive->StopAfterFailure();
}

} // namespace Kelmora::PingService

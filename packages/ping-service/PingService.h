#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/IFocusService.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"
#include "packages/logger/IClientLogger.h"
#include "packages/network-client/Runtime/INetworkClient.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ping-service/IPingService.h"
#include "packages/ping-service/IPingUrlSettings.h"

#include <memory>
#include <string>

namespace Kelmora::PingService {

// Pings the status service through the ping client. The automatic ping runs one loop at a time: ping,
// wait PingEventDelay ms of real time, ping again; it pauses while the application is out of focus
// (a new loop starts, pinging at once, when focus returns) and stops at the first failed ping, which it
// hands to the error handler. Cancelled pings end a loop quietly.
//
// Client-logger lines: "Отправка ping", then "Ping успешно отправлен" or "Ошибка отправки ping: <error>.
// Ping сервис остановлен"; a cancelled ping writes only the first. A loop stopped by a failed ping adds
// "Ping Service остановлен по причине отсутствия интернета".
//
// Must be owned by a std::shared_ptr (the container makes it so): a running loop holds the service
// weakly and ends once it is gone.
class PingService : public IPingService, public std::enable_shared_from_this<PingService> {
public:
    using Interfaces = Engine::DI::Interfaces<IPingService>;
    using Inject = Engine::DI::Inject<std::shared_ptr<IPingUrlSettings>, std::shared_ptr<Common::IFocusService>,
                                      std::shared_ptr<NetworkClient::INetworkClient>, std::shared_ptr<IErrorHandler>,
                                      std::shared_ptr<Logger::IClientLogger>,
                                      Engine::DI::Id<Engine::CancellationToken, Common::CancellationTokenIds::Session>>;

    PingService(std::shared_ptr<IPingUrlSettings> pingSettings, std::shared_ptr<Common::IFocusService> focusService,
                std::shared_ptr<NetworkClient::INetworkClient> networkClient, std::shared_ptr<IErrorHandler> errorHandler,
                std::shared_ptr<Logger::IClientLogger> logger, Engine::CancellationToken sessionToken);

    Engine::Task<bool> Ping(Engine::CancellationToken token) override;
    // Writes the warning "PingService уже запущен" when already running.
    void RunAutoPing() override;
    void StopAutoPing() override;

    bool IsEnabled() const { return isEnabled; }

private:
    struct Pinger {
        std::shared_ptr<NetworkClient::INetworkClient> client;
        std::shared_ptr<Logger::IClientLogger> logger;
        std::string url;
        NetworkClient::RetrySettings retrySettings;
    };

    Pinger MakePinger() const;
    static Engine::Task<bool> Send(Pinger pinger, Engine::CancellationToken token);
    static Engine::Task<bool> SendCatching(Pinger pinger, Engine::CancellationToken token);
    static Engine::Task<void> Loop(std::weak_ptr<PingService> service, Pinger pinger, int delayMilliseconds,
                                   Engine::CancellationToken token);
    void StartPinging();
    void StopAfterFailure();
    void HandleFocusLost();

    std::shared_ptr<IPingUrlSettings> pingSettings;
    std::shared_ptr<Common::IFocusService> focusService;
    std::shared_ptr<NetworkClient::INetworkClient> networkClient;
    std::shared_ptr<IErrorHandler> errorHandler;
    std::shared_ptr<Logger::IClientLogger> logger;
    Engine::CancellationToken sessionToken;
    Common::ReloadableCancellationTokenSource cts;
    bool isEnabled = false;
    Engine::EventSubscription focusLostSubscription;
    Engine::EventSubscription focusRegainedSubscription;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::PingService, "Kelmora.PingService.PingService")

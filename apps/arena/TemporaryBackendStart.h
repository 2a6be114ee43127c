#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"
#include "packages/logger/IClientLogger.h"
#include "packages/ping-service/IPingService.h"

#include <memory>

namespace Arena {

// Starts what the game's start-up sequence will start, once the scene runs: the backend session, then
// the game's analytics for the user id the session published ("Backend session for user <id>"), then the
// automatic ping. A failure is logged and ends the run.
class TemporaryBackendStart final : public Engine::MonoBehaviour, public Engine::DI::Injectable<TemporaryBackendStart> {
public:
    void Construct(std::shared_ptr<Kelmora::Backend::Session::IBackendSessionApi> sessionApi,
                   std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider,
                   std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender> analyticEventsSender,
                   std::shared_ptr<Kelmora::PingService::IPingService> pingService,
                   std::shared_ptr<Kelmora::Logger::IClientLogger> logger);

    void Start() override;

private:
    struct Services {
        std::shared_ptr<Kelmora::Backend::Session::IBackendSessionApi> sessionApi;
        std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider;
        std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender> analyticEventsSender;
        std::shared_ptr<Kelmora::PingService::IPingService> pingService;
        std::shared_ptr<Kelmora::Logger::IClientLogger> logger;
    };

    static Engine::Task<void> Run(Services services, Engine::CancellationToken token);

    Services services;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::TemporaryBackendStart, "Arena.TemporaryBackendStart")

#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/tasks/Task.h"
#include "packages/analytics/IAnalyticsService.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/Lockable/ILockable.h"
#include "packages/logger/IClientLogger.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include <memory>

namespace Game::Connection {

// Where every failure the game cannot recover from in place ends. While locked (start-up holds the
// ping service's reloading lock) a call waits, frame by frame, until the lock is released; then it logs
// the shutdown, has analytics commit its state, writes the unreachable-internet failure to the exception
// log and queues the modal connection error window, whose reload button reloads the application.
// The Session token is tested before the lock, on entry and at each frame: once it has ended (the scene
// is being torn down) the call stops without a trace. Every call that gets through queues its own window.
class ConnectionErrorHandler final : public Kelmora::PingService::IErrorHandler {
public:
    using Interfaces = Engine::DI::Interfaces<Kelmora::PingService::IErrorHandler, Kelmora::Common::Lockable::ILockable>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Logger::IClientLogger>,
                                      std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader>,
                                      Kelmora::UI::WindowsSystem::WindowManager*,
                                      std::shared_ptr<Kelmora::Analytics::IAnalyticsService>,
                                      Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    ConnectionErrorHandler(std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                           std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader,
                           Kelmora::UI::WindowsSystem::WindowManager* windowManager,
                           std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService,
                           Engine::CancellationToken sessionToken);

    void Lock() override { *isLocked = true; }
    void Unlock() override { *isLocked = false; }
    bool IsLocked() const { return *isLocked; }
    // Callers start it and never wait for it.
    Engine::Task<void> HandleError() override;

private:
    // What a call needs, shared so that a call outlives the handler it came from.
    struct Services {
        std::shared_ptr<Kelmora::Logger::IClientLogger> logger;
        std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader;
        Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> windowManager;
        std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService;
        Engine::CancellationToken sessionToken;
    };

    static Engine::Task<void> Handle(std::shared_ptr<const Services> services, std::shared_ptr<const bool> locked);
    static Engine::Task<bool> WaitForUnlock(Engine::CancellationToken token, std::shared_ptr<const bool> locked);
    static Engine::Task<void> ReloadWhenChosen(Engine::Task<void> chosen,
                                               std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader);

    std::shared_ptr<const Services> services;
    std::shared_ptr<bool> isLocked = std::make_shared<bool>(false);
};

} // namespace Game::Connection

ENGINE_TYPE_NAME(Game::Connection::ConnectionErrorHandler, "Game.Connection.ConnectionErrorHandler")

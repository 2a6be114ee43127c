#include "Scripts/Connection/ConnectionErrorHandler.h"

#include "Scripts/Connection/ConnectionErrorWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "packages/ping-service/InternetUnreachableException.h"

namespace Game::Connection {

ConnectionErrorHandler::ConnectionErrorHandler(std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                                               std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader,
                                               Kelmora::UI::WindowsSystem::WindowManager* windowManager,
                                               std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService,
                                               Engine::CancellationToken sessionToken) {
    if (!logger)
        throw Engine::ArgumentNullException("logger");
    if (!appReloader)
        throw Engine::ArgumentNullException("appReloader");
    if (windowManager == nullptr)
        throw Engine::ArgumentNullException("windowManager");
    if (!analyticsService)
        throw Engine::ArgumentNullException("analyticsService");
    services = std::make_shared<const Services>(Services{std::move(logger), std::move(appReloader), windowManager,
                                                         std::move(analyticsService), std::move(sessionToken)});
}

Engine::Task<void> ConnectionErrorHandler::HandleError() {
    return Handle(services, isLocked);
}

Engine::Task<void> ConnectionErrorHandler::Handle(std::shared_ptr<const Services> services,
                                                  std::shared_ptr<const bool> locked) {
    if (!co_await WaitForUnlock(services->sessionToken, std::move(locked)))
        co_return;
    services->logger->Log("Отключение геймплея по причине отсутствия интернета");
    services->analyticsService->OnStateCommit();
    Engine::Debug::LogException(Kelmora::PingService::InternetUnreachableException());

    Kelmora::UI::WindowsSystem::WindowManager* windowManager = services->windowManager.Get();
    if (windowManager == nullptr)
        throw Engine::InvalidOperationException("The connection error window cannot open: the window manager is gone.");
    auto source = std::make_shared<ConnectionErrorWindow::Data::Source>();
    Engine::Task<void> chosen = source->Task();
    // Queued at once; nobody waits for the window to open.
    static_cast<void>(windowManager->OpenModalSubwindow<ConnectionErrorWindow>(ConnectionErrorWindow::Data(source), 0));
    ReloadWhenChosen(std::move(chosen), services->appReloader).Forget();
}

// The token is tested before the lock, on entry and at each frame: the start-up run releases the lock in
// the frame in which the scene's teardown ends it, and a torn-down scene must not log or queue anything.
Engine::Task<bool> ConnectionErrorHandler::WaitForUnlock(Engine::CancellationToken token,
                                                         std::shared_ptr<const bool> locked) {
    while (true) {
        if (token.IsCancellationRequested())
            co_return false;
        if (!*locked)
            co_return true;
        co_await Engine::Yield();
    }
}

Engine::Task<void> ConnectionErrorHandler::ReloadWhenChosen(
    Engine::Task<void> chosen, std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader) {
    try {
        co_await std::move(chosen);
    } catch (const Engine::OperationCanceledException&) {
        // The window went with its scene before reload was chosen: another reload is already under way.
        co_return;
    }
    appReloader->Reload();
}

} // namespace Game::Connection

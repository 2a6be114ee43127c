/*
 * Runs the application's start-up as one chain of coroutines. Initialize starts
 * InitWithErrorHandler, which awaits Run; Run takes the lock and the loading screen, stops early
 * if old data was wiped, and otherwise awaits StartServices. Expected failures, a false from the
 * ping or from the session start, are handled inside StartServices, while exceptions travel up to
 * InitWithErrorHandler. The coroutines are static and take the object as a shared pointer by
 * value, so it outlives every suspension.
 */
#include "Scripts/Launcher/Bootstrap.h"

#include "Scripts/Launcher/EULA/EULAWindow.h"

#include "packages/ads/Runtime/Applovin/ApplovinAdsConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/IDisposable.h"
#include "engine/tasks/Waits.h"

#include <exception>
#include <utility>

namespace Game::Launcher {

namespace {

// Disposes a hold when the scope that took it ends, on return and on exception alike; a failure of the
// release is logged, since it cannot leave a destructor.
class DisposeOnExit {
public:
    explicit DisposeOnExit(std::unique_ptr<Engine::IDisposable> held) : held(std::move(held)) {}
    // Copying is ruled out so that one hold is released by exactly one guard.
    DisposeOnExit(const DisposeOnExit&) = delete;
    DisposeOnExit& operator=(const DisposeOnExit&) = delete;
    ~DisposeOnExit() {
        // An empty hold is accepted and simply has nothing to release.
        if (!held)
            return;
        try {
            held->Dispose();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }

private:
    std::unique_ptr<Engine::IDisposable> held;
};

// Passes a dependency through unchanged or throws with its name. It works for shared and raw
// pointers alike, as it only tests the value and returns it, and it is used in the initialiser
// list so that no Bootstrap exists with a missing part.
template <class T>
T Required(T value, const char* name) {
    if (!value)
        throw Engine::ArgumentNullException(name);
    return value;
}

} // namespace

// The parameters follow the order of the Inject list in the class, so both must change together.
// Checks run in member order: if the logger and the settings are both missing, the exception names
// "logger". The session token is taken as it is, without a check.
Bootstrap::Bootstrap(std::shared_ptr<Kelmora::PingService::IErrorHandler> errorHandler,
                     std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader,
                     std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                     std::shared_ptr<Kelmora::PingService::IReloadingLocker> reloadingLocker,
                     std::shared_ptr<Kelmora::DataStorage::Versioning::IDataVersionController> dataVersionController,
                     std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage,
                     std::shared_ptr<Kelmora::Common::Storage::PersistentStorageManager> persistentStorageManager,
                     std::shared_ptr<Kelmora::PingService::IPingService> pingService,
                     std::shared_ptr<Storage::IGameStorage> gameStorage, std::shared_ptr<Settings::ISettings> settings,
                     Kelmora::UI::WindowsSystem::WindowManager* windowManager,
                     std::shared_ptr<Kelmora::Backend::Session::IBackendSessionApi> backendSessionApi,
                     std::shared_ptr<Kelmora::Integrations::IIntegrationsInitializer> integrationsInitializer,
                     std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender,
                     std::shared_ptr<Loading::ILoadingUIController> loadingUIController,
                     std::shared_ptr<Kelmora::Ads::IAdsService> adsService,
                     std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> adsSettings,
                     std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider,
                     std::shared_ptr<Loading::SceneLoader> sceneLoader, Engine::CancellationToken sessionToken)
    : errorHandler(Required(std::move(errorHandler), "errorHandler")),
      appReloader(Required(std::move(appReloader), "appReloader")), logger(Required(std::move(logger), "logger")),
      reloadingLocker(Required(std::move(reloadingLocker), "reloadingLocker")),
      dataVersionController(Required(std::move(dataVersionController), "dataVersionController")),
      dataStorage(Required(std::move(dataStorage), "dataStorage")),
      persistentStorageManager(Required(std::move(persistentStorageManager), "persistentStorageManager")),
      pingService(Required(std::move(pingService), "pingService")),
      gameStorage(Required(std::move(gameStorage), "gameStorage")),
      settings(Required(std::move(settings), "settings")),
      windowManager(Required(windowManager, "windowManager")),
      backendSessionApi(Required(std::move(backendSessionApi), "backendSessionApi")),
      integrationsInitializer(Required(std::move(integrationsInitializer), "integrationsInitializer")),
      analyticEventsSender(Required(std::move(analyticEventsSender), "analyticEventsSender")),
      loadingUIController(Required(std::move(loadingUIController), "loadingUIController")),
      adsService(Required(std::move(adsService), "adsService")),
      adsSettings(Required(std::move(adsSettings), "adsSettings")),
      userIdProvider(Required(std::move(userIdProvider), "userIdProvider")),
      sceneLoader(Required(std::move(sceneLoader), "sceneLoader")), sessionToken(std::move(sessionToken)) {}

// shared_from_this requires that a shared_ptr already owns the object, so this cannot be called on
// a stack instance or from the constructor.
void Bootstrap::Initialize() {
    InitWithErrorHandler(shared_from_this()).Forget();
}

// Unlike Initialize, this leaves failures to the caller: an exception from the run is neither
// logged nor passed to the error handler here.
Engine::Task<void> Bootstrap::InitializeAsync() {
    return Run(shared_from_this());
}

Engine::Task<bool> Bootstrap::TryWaitForEULAConfirmation() {
    return TryWaitForEULAConfirmation(shared_from_this());
}

// The failure is stored and dealt with after the try block. By then the frame of Run has unwound,
// so its guards are gone: a throwing settings step, for example, first closes the screen, then
// frees the lock, and only then is logged and handed to the error handler.
Engine::Task<void> Bootstrap::InitWithErrorHandler(std::shared_ptr<Bootstrap> self) {
    std::exception_ptr failure;
    try {
        co_await Run(self);
    } catch (const Engine::OperationCanceledException&) {
        // Any cancellation ends the run quietly here, even one that did not come from the session
        // token.
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever fails once the session has ended comes from the teardown, not from start-up.
    if (!failure || self->sessionToken.IsCancellationRequested())
        co_return;
    Engine::Debug::LogException(failure);
    self->errorHandler->HandleError().Forget();
}

Engine::Task<void> Bootstrap::Run(std::shared_ptr<Bootstrap> self) {
    self->logger->Log("Старт инициализации");
    // Declared in this order so that the screen guard goes first and the lock second.
    const DisposeOnExit reloadingLock(self->reloadingLocker->Lock());
    Loading::LoadingProgressDisposableGuard screen = self->loadingUIController->ShowLoadingScreen();
    // After a wipe a reload has been requested, so no service is started on top of the emptied
    // storage; returning also releases both guards.
    if (self->WipeOutdatedData())
        co_return;
    co_await StartServices(self);
}

// The reload comes last, so that the saves are already cleared when it is requested. Without a
// version change nothing is touched.
bool Bootstrap::WipeOutdatedData() {
    if (!dataVersionController->HasVersionUpdate())
        return false;
    logger->Log("Очистка сохранений по причине разности версий");
    persistentStorageManager->PurgeData();
    dataStorage->ClearStorage();
    appReloader->Reload();
    return true;
}

Engine::Task<void> Bootstrap::StartServices(std::shared_ptr<Bootstrap> self) {
    const bool reachable = co_await self->pingService->Ping(self->sessionToken);
    // False has two meanings here. If the session has ended, the check throws and the run ends as
    // cancelled; if not, the backend was not reached and the error handler is started. The return
    // after that is a normal end, so InitWithErrorHandler sees no failure and does not start the
    // handler a second time.
    if (!reachable) {
        self->ThrowIfSessionEnded();
        self->errorHandler->HandleError().Forget();
        co_return;
    }
    // Committed only once the ping has succeeded, so a run that stops at the ping does not reach
    // this step.
    self->dataVersionController->CommitDataVersion();
    self->logger->Log("Контент успешно обновлён. Инициализация настроек...");
    co_await self->settings->Initialize(self->sessionToken);
    // Must come before the terms check, which reads the accepted flag from this storage.
    self->gameStorage->Initialize();
    // Kept until analytics has been initialised, since the events that depend on it cannot be sent
    // yet.
    const bool hasJustAcceptedEula = co_await TryWaitForEULAConfirmation(self);

    Loading::ILoadingUIController& loading = *self->loadingUIController;
    // Runs beside the steps below instead of holding them up; the awaited animation at the end
    // brings the bar to its final value.
    loading.AnimateFakeProgress(self->sessionToken).Forget();
    loading.ShowLoadingBar();
    loading.UpdateText("Инициализация сессии");
    self->logger->Log("Инициализация серверной сессии");
    const bool sessionStarted = co_await self->backendSessionApi->TryInitializeSessionAsync(self->sessionToken);
    // The same two meanings of false as for the ping, told apart in the same way.
    if (!sessionStarted) {
        self->ThrowIfSessionEnded();
        self->logger->Log("Не удалось инициализировать сессию");
        self->errorHandler->HandleError().Forget();
        co_return;
    }

    loading.UpdateText("Инициализация интеграций");
    self->logger->Log("Инициализация интеграций");
    // Not awaited: analytics and ads go ahead while the integrations are still starting, so
    // nothing below may assume that they are ready.
    self->integrationsInitializer->InitializeAsync(self->sessionToken).Forget();
    loading.UpdateText("Инициализация аналитики");
    self->logger->Log("Инициализация аналитики");
    co_await self->analyticEventsSender->InitializeAsync(self->sessionToken);
    // The user id is read here, after the session has started, and not when the object is built.
    auto adsConfig =
        std::make_shared<Kelmora::Ads::Applovin::ApplovinAdsConfig>(self->adsSettings, self->userIdProvider->UserId());
    co_await self->adsService->Initialize(std::move(adsConfig), self->sessionToken);
    // Sent only in the run in which the player accepted the terms; a later start gets false from
    // the check and skips both.
    if (hasJustAcceptedEula) {
        self->analyticEventsSender->SendPrivacyClose();
        self->analyticEventsSender->SendInitialGameSettings();
    }
    self->pingService->RunAutoPing();

    loading.UpdateText("Загружаем локализацию и скачиваем базовый контент");
    self->logger->Log("Загрузка динамической локализации и проверка базового контента");
    loading.UpdateText("Загружаем ресурсы");
    co_await self->sceneLoader->LoadMainMenu();
    // Awaited so that the bar reaches 1.0, its full length, before it is hidden.
    co_await loading.AnimateProgress(1.0f, self->sessionToken);
    loading.HideLoadingBar();
}

// Acceptance is recorded and saved only after the wait has ended normally. If the wait is
// cancelled or throws, the flag stays unset and the next check asks again.
Engine::Task<bool> Bootstrap::TryWaitForEULAConfirmation(std::shared_ptr<Bootstrap> self) {
    if (self->gameStorage->IsEulaAccepted())
        co_return false;
    co_await WaitForEULAConfirmation(self);
    self->gameStorage->AcceptEula();
    self->gameStorage->Save();
    co_return true;
}

Engine::Task<void> Bootstrap::WaitForEULAConfirmation(std::shared_ptr<Bootstrap> self) {
    const EULA::EULAWindow::Data data;
    self->logger->Log("UI: Окно принятия политики открыть");
    // The reference is resolved at the moment of use, because the manager may have been destroyed
    // since the constructor checked it.
    Kelmora::UI::WindowsSystem::WindowManager* windows = self->windowManager.Get();
    if (windows == nullptr)
        throw Engine::InvalidOperationException("The terms window cannot open: the window manager is gone.");
    // Queued at once; the run waits for the player's answer, not for the window to open.
    static_cast<void>(windows->OpenSubwindow<EULA::EULAWindow>(data, 0));
    // The window's result knows nothing of the session: the wait looks at it once a frame and ends with
    // the session token.
    Engine::FrameWait answered = Engine::WaitUntil([data] { return data.IsCompleted(); }, self->sessionToken);
    // The predicate holds its own copy of the data, which still watches the same completion source
    // as the window.
    co_await std::move(answered);
    // The source is complete by now, so this does not wait for the player again; it takes the
    // result before the acceptance is logged.
    co_await data.CompletionResult();
    self->logger->Log("UI: Окно принятия политики принять");
}

// Does nothing while the session is alive, so the caller goes on to treat its false as a real
// failure.
void Bootstrap::ThrowIfSessionEnded() const {
    sessionToken.ThrowIfCancellationRequested();
}

} // namespace Game::Launcher

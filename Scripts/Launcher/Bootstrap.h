#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Settings/ISettings.h"
#include "Scripts/Storage/IGameStorage.h"

#include "packages/ads/Runtime/Applovin/ApplovinAdsSettings.h"
#include "packages/ads/Runtime/IAdsService.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionController.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationsInitializer.h"
#include "packages/logger/IClientLogger.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ping-service/IPingService.h"
#include "packages/ping-service/IReloadingLocker.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Game::Launcher {

// The application's start-up: the container calls Initialize once, which starts one run and returns.
// Under the ping service's reloading lock (so that error handling waits for the run) and a loading-screen
// guard, the run checks the stored data version, pings the backend, initialises the settings, waits for
// the terms to be accepted on a first run, starts the backend session, the SDK integrations, analytics
// and ads, starts the periodic ping and loads the main menu.
//
// The guards are released when the run ends, however it ends: the screen guard first, then the lock.
// A run that ends because the Session token ended leaves no trace: no line, no error handler, no
// exception in the log. That covers the calls that give false when cancelled (the ping, the session
// start) and any failure that arrives once the token has ended (the ads service reports an abandoned
// wait as its own error). Any other failure is written to the engine's exception log after the guards
// are released, and the error handler is started.
class Bootstrap final : public Engine::DI::IInitializable, public std::enable_shared_from_this<Bootstrap> {
public:
    using Inject = Engine::DI::Inject<
        std::shared_ptr<Kelmora::PingService::IErrorHandler>,
        std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader>, std::shared_ptr<Kelmora::Logger::IClientLogger>,
        std::shared_ptr<Kelmora::PingService::IReloadingLocker>,
        std::shared_ptr<Kelmora::DataStorage::Versioning::IDataVersionController>,
        std::shared_ptr<Kelmora::DataStorage::IDataStorage>,
        std::shared_ptr<Kelmora::Common::Storage::PersistentStorageManager>,
        std::shared_ptr<Kelmora::PingService::IPingService>, std::shared_ptr<Storage::IGameStorage>,
        std::shared_ptr<Settings::ISettings>, Kelmora::UI::WindowsSystem::WindowManager*,
        std::shared_ptr<Kelmora::Backend::Session::IBackendSessionApi>,
        std::shared_ptr<Kelmora::Integrations::IIntegrationsInitializer>,
        std::shared_ptr<Analytics::IMainAnalyticEventsSender>, std::shared_ptr<Loading::ILoadingUIController>,
        std::shared_ptr<Kelmora::Ads::IAdsService>, std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings>,
        std::shared_ptr<Kelmora::Backend::User::IUserIdProvider>, std::shared_ptr<Loading::SceneLoader>,
        Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    // Throws ArgumentNullException for a missing dependency.
    Bootstrap(std::shared_ptr<Kelmora::PingService::IErrorHandler> errorHandler,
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
              std::shared_ptr<Loading::SceneLoader> sceneLoader, Engine::CancellationToken sessionToken);

    // Starts the guarded run without waiting for it.
    void Initialize() override;
    // The run itself; it keeps this object alive until it ends.
    Engine::Task<void> InitializeAsync();
    // True when the player accepted the terms during this call, false when they had been accepted before.
    Engine::Task<bool> TryWaitForEULAConfirmation();

private:
    static Engine::Task<void> InitWithErrorHandler(std::shared_ptr<Bootstrap> self);
    static Engine::Task<void> Run(std::shared_ptr<Bootstrap> self);
    // The steps between the data version check and the main menu, with the guards held by Run.
    static Engine::Task<void> StartServices(std::shared_ptr<Bootstrap> self);
    // Purges every save when the stored data version differs from the configured one; true when it did.
    bool WipeOutdatedData();
    static Engine::Task<bool> TryWaitForEULAConfirmation(std::shared_ptr<Bootstrap> self);
    static Engine::Task<void> WaitForEULAConfirmation(std::shared_ptr<Bootstrap> self);
    // After a call that gives false when cancelled: ends the run as cancelled once the token has ended.
    void ThrowIfSessionEnded() const;

    std::shared_ptr<Kelmora::PingService::IErrorHandler> errorHandler;
    std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader> appReloader;
    std::shared_ptr<Kelmora::Logger::IClientLogger> logger;
    std::shared_ptr<Kelmora::PingService::IReloadingLocker> reloadingLocker;
    std::shared_ptr<Kelmora::DataStorage::Versioning::IDataVersionController> dataVersionController;
    std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage;
    std::shared_ptr<Kelmora::Common::Storage::PersistentStorageManager> persistentStorageManager;
    std::shared_ptr<Kelmora::PingService::IPingService> pingService;
    std::shared_ptr<Storage::IGameStorage> gameStorage;
    std::shared_ptr<Settings::ISettings> settings;
    Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> windowManager;
    std::shared_ptr<Kelmora::Backend::Session::IBackendSessionApi> backendSessionApi;
    std::shared_ptr<Kelmora::Integrations::IIntegrationsInitializer> integrationsInitializer;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender;
    std::shared_ptr<Loading::ILoadingUIController> loadingUIController;
    std::shared_ptr<Kelmora::Ads::IAdsService> adsService;
    std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> adsSettings;
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider;
    std::shared_ptr<Loading::SceneLoader> sceneLoader;
    Engine::CancellationToken sessionToken;
};

} // namespace Game::Launcher

ENGINE_TYPE_NAME(Game::Launcher::Bootstrap, "Game.Launcher.Bootstrap")

#pragma once

#include "Scripts/Launcher/Bootstrap.h"
#include "Scripts/Launcher/EULA/EULAWindow.h"
#include "tests/Scripts/Launcher/BootstrapFakes.h"
#include "tests/Scripts/Loading/SceneLoaderScenario.h"

#include "tests/support/TempFolder.h"

#include "packages/ads/Runtime/Applovin/ApplovinAdsSettings.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LauncherTests {

// The journal's last entry of a run that released the screen and then the lock.
inline constexpr const char* Released = "lock released after the screen";

// The start-up run over fakes that write into one journal, on the manual clock. Real parts: the game's
// loading screen and its controller (behind a journal), the scene loader with a small "Menu" scene in
// temporary content, a window manager without a container (requests queue and are never served, so a
// test reads them), and a data store, data version controller and typed-file folder in a temporary
// folder. The fakes answer at once unless a test holds their gate.
class BootstrapScenario : public LoadingTests::SceneLoaderScenario {
public:
    void SetUp() override;
    void TearDown() override;

    // Over the journal's fakes, or over the handler and the ads service given.
    std::shared_ptr<Game::Launcher::Bootstrap> Make(std::shared_ptr<Kelmora::PingService::IErrorHandler> handler = nullptr,
                                                    std::shared_ptr<Kelmora::Ads::IAdsService> adsService = nullptr);
    // Makes the bootstrap and calls Initialize.
    void Start();
    // Runs frames of `delta` until `done` holds (or gives up).
    bool RunUntil(const std::function<bool()>& done, double delta = Step);
    // The run released its lock: it has ended.
    bool Ended() const;
    bool JournalEndsWith(const std::string& entry) const { return !journal->empty() && journal->back() == entry; }
    // The journal's entries that start with `prefix`.
    std::vector<std::string> Entries(const std::string& prefix) const;
    int Count(const std::string& entry) const;
    // The journal from the first `entry` on; empty when there is none.
    std::vector<std::string> From(const std::string& entry) const;
    // The data of the terms window's one queued request.
    const Game::Launcher::EULA::EULAWindow::Data* TermsRequest() const;

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<JournalExceptionScope> exceptionJournal;
    TestSupport::TempFolder saves;
    std::shared_ptr<Kelmora::DataStorage::DataStorage> dataStorage;
    std::shared_ptr<Kelmora::DataStorage::Versioning::DataVersionSettings> versionSettings =
        std::make_shared<Kelmora::DataStorage::Versioning::DataVersionSettings>();
    std::shared_ptr<Kelmora::Common::Storage::PersistentStorageManager> storageManager;
    std::shared_ptr<JournalErrorHandler> errorHandler = std::make_shared<JournalErrorHandler>(journal);
    std::shared_ptr<ConnectionTests::JournalLogger> logger = std::make_shared<ConnectionTests::JournalLogger>(journal);
    std::shared_ptr<ConnectionTests::JournalReloader> reloader = std::make_shared<ConnectionTests::JournalReloader>(journal);
    std::shared_ptr<Kelmora::PingService::IReloadingLocker> locker;
    std::shared_ptr<JournalPingService> ping = std::make_shared<JournalPingService>(journal);
    std::shared_ptr<JournalSettings> settingsService = std::make_shared<JournalSettings>(journal);
    std::shared_ptr<JournalGameStorage> gameStorage = std::make_shared<JournalGameStorage>(journal);
    std::shared_ptr<Kelmora::Backend::User::UserIdProvider> users = std::make_shared<Kelmora::Backend::User::UserIdProvider>();
    std::shared_ptr<JournalSessionApi> sessionApi = std::make_shared<JournalSessionApi>(journal, users);
    std::shared_ptr<JournalIntegrations> integrations = std::make_shared<JournalIntegrations>(journal);
    std::shared_ptr<JournalAnalyticEvents> analytics = std::make_shared<JournalAnalyticEvents>(journal);
    std::shared_ptr<JournalAdsService> ads = std::make_shared<JournalAdsService>(journal);
    std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> adsSettings =
        std::make_shared<Kelmora::Ads::Applovin::ApplovinAdsSettings>();
    std::shared_ptr<JournalLoadingController> loading;
    std::shared_ptr<Game::Loading::SceneLoader> sceneLoader;
    Kelmora::UI::WindowsSystem::WindowManager* windows = nullptr;
    std::shared_ptr<Game::Launcher::Bootstrap> bootstrap;
};

} // namespace LauncherTests

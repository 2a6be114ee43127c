/*
 * Builds the start-up run's surroundings for the launcher tests and offers helpers to drive the
 * run and read its journal. SetUp creates the parts that need the temporary folder, the loading
 * controller or the session token; Make joins them with the fakes into a Bootstrap. Tests then
 * step frames with RunUntil and compare journal entries, whose order is the record of what the run
 * did.
 */
#include "tests/Scripts/Launcher/BootstrapScenario.h"

#include "tests/support/RunFramesUntil.h"

#include "engine/core/GameObject.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionController.h"

#include <algorithm>

namespace LauncherTests {

using Kelmora::DataStorage::DataStorage;

void BootstrapScenario::SetUp() {
    // The controller, location and session used below are inherited, so the base set-up has to run
    // first.
    SceneLoaderScenario::SetUp();
    exceptionJournal = JournalExceptionScope::Install(journal);
    windows = Engine::GameObject::Create("Windows")->AddComponent<Kelmora::UI::WindowsSystem::WindowManager>();
    auto persistence = std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(saves.Path() / "Storage", "json");
    dataStorage = std::make_shared<DataStorage>(persistence, DataStorage::CreateSerializerSettings());
    storageManager = std::make_shared<Kelmora::Common::Storage::PersistentStorageManager>(saves.Path());
    // Gets the screen's controller as well as the journal, since its release entry depends on
    // whether the screen is still held.
    locker = std::make_shared<JournalReloadingLocker>(journal, controller);
    loading = std::make_shared<JournalLoadingController>(journal, controller);
    sceneLoader = std::make_shared<Game::Loading::SceneLoader>(loading, Settings("Arena"), location, session.Token());
}

void BootstrapScenario::TearDown() {
    bootstrap.reset();
    exceptionJournal->Uninstall();
    SceneLoaderScenario::TearDown();
}

std::shared_ptr<Game::Launcher::Bootstrap> BootstrapScenario::Make(std::shared_ptr<Kelmora::PingService::IErrorHandler> handler,
                                                                   std::shared_ptr<Kelmora::Ads::IAdsService> adsService) {
    // Make reads the fields at the time of the call, so a test that swaps the locker or changes
    // the settings has to do it before.
    auto versions = std::make_shared<JournalVersionController>(
        journal, std::make_shared<Kelmora::DataStorage::Versioning::DataVersionController>(dataStorage, versionSettings));
    if (!handler)
        handler = errorHandler;
    if (!adsService)
        adsService = ads;
    return std::make_shared<Game::Launcher::Bootstrap>(handler, reloader, logger, locker, versions, dataStorage,
                                                       storageManager, ping, gameStorage, settingsService, windows,
                                                       sessionApi, integrations, analytics, loading, adsService,
                                                       adsSettings, users, sceneLoader, session.Token());
}

void BootstrapScenario::Start() {
    bootstrap = Make();
    bootstrap->Initialize();
}

bool BootstrapScenario::RunUntil(const std::function<bool()>& done, double delta) {
    return TestSupport::RunFramesUntil(runtime, done, delta, 2000);
}

bool BootstrapScenario::Ended() const {
    // Both release entries count as an end, so a run that lets go in the wrong order fails on a
    // journal check instead of running out of frames.
    return Count(Released) + Count("lock released, screen still held") > 0;
}

std::vector<std::string> BootstrapScenario::Entries(const std::string& prefix) const {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the start of an entry.
    for (const std::string& entry : *journal)
        if (entry.rfind(prefix, 0) == 0)
            found.push_back(entry);
    return found;
}

int BootstrapScenario::Count(const std::string& entry) const {
    // Compares whole entries: counting "ping" leaves out "auto ping".
    return static_cast<int>(std::count(journal->begin(), journal->end(), entry));
}

std::vector<std::string> BootstrapScenario::From(const std::string& entry) const {
    // A missing entry gives an empty list, so a caller's at(1) throws instead of reading past the
    // end.
    auto first = std::find(journal->begin(), journal->end(), entry);
    return std::vector<std::string>(first, journal->end());
}

const Game::Launcher::EULA::EULAWindow::Data* BootstrapScenario::TermsRequest() const {
    const auto& requests = windows->MainRequests();
    // None or several queued requests give null, and so does a request with data of another type,
    // so callers check the pointer before use.
    if (requests.size() != 1)
        return nullptr;
    return dynamic_cast<const Game::Launcher::EULA::EULAWindow::Data*>(requests[0].Request.Data().get());
}

} // namespace LauncherTests

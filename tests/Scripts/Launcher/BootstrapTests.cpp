/*
 * Drives the whole start-up run through its ways of ending: success, a wipe and reload, a failure,
 * and cancellation by the session token. A test arranges the fakes first, then calls Start, which
 * runs on without a frame until something has to be waited for. From there the test opens a gate,
 * accepts the terms or cancels the session, and steps frames until the lock is released. The
 * journal is the main evidence, because its order shows both what was called and when the screen
 * and the lock were let go. Two tests put a real ads service or the game's own error handler in
 * place of a fake.
 */
#include "tests/Scripts/Launcher/BootstrapScenario.h"

#include "Scripts/Connection/ConnectionErrorHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "engine/sdk/AdMediationSdk.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsService.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/ping-service/ReloadingLocker.h"
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <optional>

namespace LauncherTests {
namespace {

using Game::Launcher::EULA::EULAWindow;
using Kelmora::UI::WindowsSystem::WindowType;

// The log lines of a successful first run, in order. The two about the terms window drop out when
// the terms were accepted before, and another test relies on that count.
const Journal FirstRunLines = {
    "log: Старт инициализации",
    "log: Контент успешно обновлён. Инициализация настроек...",
    "log: UI: Окно принятия политики открыть",
    "log: UI: Окно принятия политики принять",
    "log: Инициализация серверной сессии",
    "log: Инициализация интеграций",
    "log: Инициализация аналитики",
    "log: Загрузка динамической локализации и проверка базового контента",
};

// The loading screen's texts in the order they are set, kept apart from the log lines because the
// two kinds interleave in the journal.
const Journal RunTexts = {
    "text: Инициализация сессии",
    "text: Инициализация интеграций",
    "text: Инициализация аналитики",
    "text: Загружаем локализацию и скачиваем базовый контент",
    "text: Загружаем ресурсы",
};

using BootstrapTest = BootstrapScenario;

TEST_F(BootstrapTest, AFirstRunMakesItsCallsWritesItsLinesAndSetsItsTextsInOrder) {
    // Nothing is accepted yet, so Start returns with the run waiting in the terms window, before a
    // frame is stepped.
    Start();
    ASSERT_TRUE(JournalEndsWith("log: UI: Окно принятия политики открыть")) << "the run waits for the terms";
    const EULAWindow::Data* terms = TermsRequest();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(windows->MainRequests()[0].Request.Type(), WindowType::Of<EULAWindow>());
    EXPECT_EQ(windows->MainRequests()[0].Priority, 0);
    EXPECT_TRUE(controller->IsLoading()) << "the window shows over the held screen";
    // Frames alone must not move the run past the terms; only the result set below does.
    runtime.RunFrames(3, Step);
    EXPECT_TRUE(JournalEndsWith("log: UI: Окно принятия политики открыть"));

    // Stands in for the player's consent, since this window manager queues requests and never
    // serves them.
    terms->SetResult();
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));

    // Compares the complete journal, so an extra, missing or moved call fails. Among the orders it
    // fixes: the version is committed after the ping, the terms are saved before the session
    // starts, and the ads start after the session has given the user id "u-1".
    EXPECT_EQ(*journal, (Journal{
                            "log: Старт инициализации",
                            "lock taken",
                            "screen shown",
                            "version check",
                            "ping",
                            "version commit",
                            "log: Контент успешно обновлён. Инициализация настроек...",
                            "settings initialize",
                            "storage initialize",
                            "log: UI: Окно принятия политики открыть",
                            "log: UI: Окно принятия политики принять",
                            "accept terms",
                            "storage save",
                            "fake progress",
                            "bar shown",
                            "text: Инициализация сессии",
                            "log: Инициализация серверной сессии",
                            "session start",
                            "text: Инициализация интеграций",
                            "log: Инициализация интеграций",
                            "integrations start",
                            "text: Инициализация аналитики",
                            "log: Инициализация аналитики",
                            "analytics initialize",
                            "ads initialize for u-1",
                            "privacy close",
                            "initial settings",
                            "auto ping",
                            "text: Загружаем локализацию и скачиваем базовый контент",
                            "log: Загрузка динамической локализации и проверка базового контента",
                            "text: Загружаем ресурсы",
                            "animate to 1",
                            "bar hidden",
                            Released,
                        }));
    EXPECT_EQ(Entries("log: "), FirstRunLines);
    EXPECT_EQ(Entries("text: "), RunTexts);
    EXPECT_EQ(Location(), "Menu");
    EXPECT_FALSE(controller->IsLoading());
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(BootstrapTest, TermsAcceptedBeforeOpenNoWindowAndSendNeitherFirstRunEvent) {
    gameStorage->accepted = true;
    Start();
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));

    EXPECT_TRUE(windows->MainRequests().empty());
    EXPECT_TRUE(Entries("log: UI:").empty());
    // Counts can't be negative, so a sum of zero means that neither entry was written.
    EXPECT_EQ(Count("accept terms") + Count("storage save"), 0);
    EXPECT_EQ(Count("privacy close") + Count("initial settings"), 0);
    // Eight lines in a first run, less the two about the terms window, leaves six.
    EXPECT_EQ(Entries("log: ").size(), FirstRunLines.size() - 2);
    EXPECT_EQ(Location(), "Menu");
    EXPECT_TRUE(JournalEndsWith(Released));
}

TEST_F(BootstrapTest, TheIntegrationsAndTheFakeProgressAreStartedAndNotAwaited) {
    // Without this the run would stop at the terms window, and Start could not reach the later
    // steps by itself.
    gameStorage->accepted = true;
    Start();
    // Neither start ever ends, yet the run went on at once to analytics and the main menu's load.
    EXPECT_EQ(From("integrations start").at(1), "text: Инициализация аналитики");
    // The next entry follows directly, so the run did not wait for the progress to finish.
    EXPECT_EQ(From("fake progress").at(1), "bar shown");
    // Still no frame has been stepped: the first thing that holds the run back is the menu scene's
    // load.
    EXPECT_TRUE(JournalEndsWith("text: Загружаем ресурсы"));
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    EXPECT_EQ(Location(), "Menu");
}

TEST_F(BootstrapTest, TheAdsConfigurationComesFromTheSettingsAssetWithTheSessionsUserId) {
    gameStorage->accepted = true;
    adsSettings->adEnabled = true;
    adsSettings->bannerEnabled = true;
    adsSettings->timeoutMS = 1500;
    adsSettings->interstitialRetryDurationMS = 700;
    // The fakes answer at once, so the ads service has its configuration by the time Start
    // returns.
    Start();
    ASSERT_NE(ads->lastConfig, nullptr);
    EXPECT_EQ(ads->lastConfig->UserId(), "u-1") << "read after the session published it";
    EXPECT_TRUE(ads->lastConfig->AdEnabled());
    EXPECT_TRUE(ads->lastConfig->BannerEnabled());
    // The one flag checked here that the test leaves at its default, which shows that the flags
    // are carried over separately.
    EXPECT_FALSE(ads->lastConfig->RewardedEnabled());
    EXPECT_EQ(ads->lastConfig->TimeoutMS(), 1500);
    EXPECT_EQ(ads->lastConfig->InterstitialRetryDurationMS(), 700);
}

// The data-version chunk is never written in play, so it is written here by hand.
class BootstrapDataVersionTest : public BootstrapScenario {
protected:
    // Must be called before Start, as the run checks the version early. A value of "0" writes
    // {"dataVersion": "0"}; nullopt writes no version file at all. The other files are there to
    // show what a wipe takes: the game state, two typed files, and a note that is not one of them.
    void WriteSaves(const std::optional<std::string>& storedVersion) {
        if (storedVersion)
            saves.Write("Storage/data-version.json", R"({"dataVersion": ")" + *storedVersion + R"("})");
        saves.Write("Storage/game-state.json", R"({"isEulaAccepted": true})");
        saves.Write("data_SessionData.dat", "session");
        saves.Write("data_AnalyticsQueue.dat", "queue");
        saves.Write("notes.txt", "not a typed file");
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(saves.Path() / relative); }

    void ExpectNoWipe() {
        // Holding the ping stops the run just after the version check, so the files are examined
        // before later steps can touch them.
        ping->gate->held = true;
        gameStorage->accepted = true;
        Start();
        // Going straight from the version check to the ping means that no wipe line and no reload
        // came between them.
        EXPECT_EQ(*journal, (Journal{"log: Старт инициализации", "lock taken", "screen shown", "version check", "ping"}));
        EXPECT_TRUE(Exists("data_SessionData.dat"));
        EXPECT_TRUE(Exists("data_AnalyticsQueue.dat"));
        EXPECT_TRUE(Exists("Storage/game-state.json"));
        // Opens the gate; the run picks up again in the frames stepped below.
        ping->gate->released = true;
        ASSERT_TRUE(RunUntil([&] { return Ended(); }));
        EXPECT_EQ(Count("reload"), 0);
        EXPECT_EQ(Location(), "Menu");
        // An accepted version is committed only once the ping has succeeded.
        EXPECT_EQ(From("ping").at(1), "version commit");
    }
};

TEST_F(BootstrapDataVersionTest, AStoredVersionThatDiffersWipesTheSavesAndReloadsWithoutAPing) {
    // Differs from the version in the default settings, which is "1", as the next test's equal
    // value shows.
    WriteSaves("0");
    Start();

    // The wipe, the reload and the release of both guards all happen inside Start, with no frame
    // in between.
    EXPECT_EQ(*journal, (Journal{"log: Старт инициализации", "lock taken", "screen shown", "version check",
                                 "log: Очистка сохранений по причине разности версий", "reload", Released}));
    EXPECT_FALSE(Exists("data_SessionData.dat"));
    EXPECT_FALSE(Exists("data_AnalyticsQueue.dat"));
    // The wipe goes by the typed files' naming and does not empty the folder.
    EXPECT_TRUE(Exists("notes.txt"));
    EXPECT_FALSE(Exists("Storage/data-version.json"));
    EXPECT_FALSE(Exists("Storage/game-state.json"));
    EXPECT_FALSE(dataStorage->HasChunk(std::string(Kelmora::DataStorage::Versioning::DataVersionChunk::Key)))
        << "the chunk cache is cleared too";
    // Later frames must neither repeat the reload nor let the run go on to the ping.
    runtime.RunFrames(3, Step);
    EXPECT_EQ(Count("reload"), 1);
    EXPECT_EQ(Count("ping") + Count("handler"), 0);
}

TEST_F(BootstrapDataVersionTest, AnEqualStoredVersionChangesNothing) {
    WriteSaves("1");
    ExpectNoWipe();
    EXPECT_TRUE(Exists("Storage/data-version.json"));
}

TEST_F(BootstrapDataVersionTest, NoStoredVersionChangesNothing) {
    // With no version on disk there is nothing to differ from, so older saves are kept.
    WriteSaves(std::nullopt);
    ExpectNoWipe();
}

// How a failed run ends: each ends with the screen released first and the lock second.
struct FailureCase {
    const char* name;
    // Called on the fixture before Start. It is a plain function pointer, so the lambdas in the
    // table can't capture anything and have to work through their argument.
    void (*arrange)(BootstrapScenario&);
    // The journal from the failed call on.
    Journal tail;

    // Lets the test framework print a case by its name instead of its raw bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class BootstrapFailureTest : public BootstrapScenario, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BootstrapFailureTest, EndsAsTheTableSays) {
    GetParam().arrange(*this);
    Start();
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    runtime.RunFrames(3, Step);

    // From starts at the first entry equal to the tail's first one and runs to the journal's end,
    // so a tail must list everything up to the last entry. For PingFalse that is the whole
    // journal.
    EXPECT_EQ(From(GetParam().tail.front()), GetParam().tail);
    // The expected exception count is derived from the table: AdsThrow has an "exception: " entry
    // and expects one in the engine's log, while the other two expect none.
    const bool threw = std::any_of(GetParam().tail.begin(), GetParam().tail.end(),
                                   [](const std::string& entry) { return entry.rfind("exception: ", 0) == 0; });
    EXPECT_EQ(log->Count(Engine::LogType::Exception), threw ? 1 : 0) << "the engine's exception log";
    EXPECT_EQ(Count("handler"), 1);
    EXPECT_FALSE(controller->IsLoading());
    // A failed run must not have gone on to the menu scene.
    EXPECT_EQ(Location(), "<none>");
    EXPECT_TRUE(unobserved.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bootstrap, BootstrapFailureTest,
    ::testing::Values(
        // No line of the run's own: the only one is the first.
        FailureCase{"PingFalse", [](BootstrapScenario& s) { s.ping->reachable = false; }, {"log: Старт инициализации", "lock taken", "screen shown",
                                                               "version check", "ping", "handler", Released}},
        FailureCase{"SessionFalse",
                    [](BootstrapScenario& s) {
                        // Skips the terms window, where the run would otherwise wait and never
                        // reach the session start.
                        s.gameStorage->accepted = true;
                        s.sessionApi->started = false;
                    },
                    {"session start", "log: Не удалось инициализировать сессию", "handler", Released}},
        // The guards go before the exception is written and the handler started.
        FailureCase{"AdsThrow",
                    [](BootstrapScenario& s) {
                        s.gameStorage->accepted = true;
                        // The expected tail is built from the same exception type and text, so the
                        // two have to be changed together.
                        s.ads->failure = std::make_exception_ptr(Engine::InvalidOperationException("The ad SDK failed."));
                    },
                    {"ads initialize for u-1", Released,
                     "exception: " + Engine::DescribeException(Engine::InvalidOperationException("The ad SDK failed.")),
                     "handler"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The session token ending while the run waits: nothing is written, the handler is not started, no
// exception reaches the log, and the guards are still released in order.
struct CancelCase {
    const char* name;
    void (*arrange)(BootstrapScenario&);
    // The last entry when the run is waiting in the call.
    std::string waitingAfter;
    // True when the token ends after the menu scene is in place; cancelling does not take the
    // scene away again.
    bool menuLoaded = false;

    friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class BootstrapCancelTest : public BootstrapScenario, public ::testing::WithParamInterface<CancelCase> {};

// A named function, so that it can serve as a case's whole arrangement or as the first step of a
// longer one.
void Accepted(BootstrapScenario& s) {
    s.gameStorage->accepted = true;
}

TEST_P(BootstrapCancelTest, EndsQuietly) {
    const CancelCase& c = GetParam();
    c.arrange(*this);
    Start();
    // Frames of zero length let pending work go on while the manual clock stands still, so a timed
    // animation can't carry the run past the entry waited for.
    ASSERT_TRUE(RunUntil([&] { return JournalEndsWith(c.waitingAfter); }, 0.0));
    // Taken just before the cancellation, as the baseline for showing that no log line is added
    // afterwards.
    const std::size_t lines = Entries("log: ").size();

    session.Cancel();
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    // Leaves time for a late handler, exception or log line to appear before the checks.
    runtime.RunFrames(3, Step);

    EXPECT_EQ(Entries("log: ").size(), lines) << "no line after the token ended";
    EXPECT_EQ(Count("handler"), 0);
    EXPECT_EQ(Entries("exception: ").size(), 0u);
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0);
    EXPECT_TRUE(JournalEndsWith(Released));
    EXPECT_FALSE(controller->IsLoading());
    EXPECT_EQ(Location(), c.menuLoaded ? "Menu" : "<none>");
    EXPECT_TRUE(unobserved.empty());
}

// One case for each place where the run waits, in the order it reaches them. Held gates stop the
// fakes; the terms need no gate because nobody accepts them, and the last two wait in the real
// scene loader and loading screen.
INSTANTIATE_TEST_SUITE_P(
    Bootstrap, BootstrapCancelTest,
    ::testing::Values(
        // The ping and the session start give false when cancelled.
        CancelCase{"Ping", [](BootstrapScenario& s) { s.ping->gate->held = true; }, "ping"},
        CancelCase{"Settings", [](BootstrapScenario& s) { s.settingsService->gate->held = true; }, "settings initialize"},
        CancelCase{"Terms", [](BootstrapScenario&) {}, "log: UI: Окно принятия политики открыть"},
        CancelCase{"Session",
                   [](BootstrapScenario& s) {
                       Accepted(s);
                       s.sessionApi->gate->held = true;
                   },
                   "session start"},
        CancelCase{"Analytics",
                   [](BootstrapScenario& s) {
                       Accepted(s);
                       s.analytics->gate->held = true;
                   },
                   "analytics initialize"},
        // The ads service fails with its own error, not a cancellation.
        CancelCase{"Ads",
                   [](BootstrapScenario& s) {
                       Accepted(s);
                       s.ads->gate->held = true;
                   },
                   "ads initialize for u-1"},
        CancelCase{"MainMenuLoad", &Accepted, "text: Загружаем ресурсы"},
        CancelCase{"FinalAnimation", &Accepted, "animate to 1", true}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

// The real ads service reports a wait abandoned by the token as its own error: the run still ends quietly.
TEST_F(BootstrapTest, TheAdsServicesAbandonedStartEndsTheRunQuietly) {
    using namespace Kelmora::Ads::Applovin;
    // The service logs into a journal of its own, so its lines don't mix with the run's entries,
    // whose last one is checked below.
    auto adsLog = std::make_shared<ConnectionTests::JournalLogger>(std::make_shared<Journal>());
    auto service = std::make_shared<ApplovinAdsService>(
        std::make_shared<Modules::InterstitialModule>(adsLog), std::make_shared<Modules::RewardModule>(adsLog),
        std::make_shared<Modules::BannerModule>(), std::make_shared<Result::ApplovinParser>(), adsLog);
    // The SDK never reports back, so the service's start stays open until the token ends it.
    Engine::Sdk::AdMediationSdk::Current().ScriptNeverInitialize();
    adsSettings->adEnabled = true;
    gameStorage->accepted = true;
    // Built by hand because Start takes no arguments and would use the fake ads service.
    bootstrap = Make(nullptr, service);
    bootstrap->Initialize();
    runtime.RunFrames(3, Step);
    // The fake's "ads initialize" entry is missing with the real service, so the last entry is the
    // one from the step before.
    ASSERT_TRUE(JournalEndsWith("analytics initialize")) << "the run waits for the ads service";

    session.Cancel();
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    runtime.RunFrames(3, Step);
    EXPECT_EQ(Count("handler"), 0);
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0);
    EXPECT_TRUE(unobserved.empty());
    // The service belongs to this test and not to the fixture, so the fixture's TearDown does not
    // dispose it.
    service->Dispose();
}

// With the game's connection error handler behind the real reloading lock: the handler started by the
// failed ping waits for the run to let go of the screen and the lock, then queues one window.
TEST_F(BootstrapTest, WithTheGamesHandlerTheErrorWindowIsQueuedOnceAfterTheScreenIsGone) {
    // Shares the fixture's logger, so the handler's own line ends up in the journal and can be
    // counted at the end.
    auto handler = std::make_shared<Game::Connection::ConnectionErrorHandler>(
        logger, reloader, windows, std::make_shared<ConnectionTests::JournalAnalytics>(journal), session.Token());
    // Replaced before Make, which passes on whatever locker the field holds. This one writes no
    // journal entries, so Ended would stay false here, and the test asks the controller and the
    // handler directly.
    locker = std::make_shared<Kelmora::PingService::ReloadingLocker>(
        std::make_shared<Kelmora::Common::Lockable::DoorKeeper>(), handler);
    ping->reachable = false;
    bootstrap = Make(handler);
    // The ping fails at once, so the run is over and has released the screen and the lock when
    // this returns.
    bootstrap->Initialize();

    EXPECT_FALSE(controller->IsLoading());
    EXPECT_FALSE(handler->IsLocked());
    // The handler was started while the lock was still held, so its window is not there yet.
    EXPECT_TRUE(windows->ModalRequests().empty()) << "the handler waited while the run held the lock";
    // One frame is enough for the waiting handler to see the lock gone and queue its window.
    runtime.RunFrames(1, Step);
    EXPECT_EQ(windows->ModalRequests().size(), 1u);
    // More frames must not queue a second window for the same failure.
    runtime.RunFrames(3, Step);
    EXPECT_EQ(windows->ModalRequests().size(), 1u);
    EXPECT_EQ(Count("log: Отключение геймплея по причине отсутствия интернета"), 1);
}

} // namespace
} // namespace LauncherTests

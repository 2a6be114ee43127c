/*
 * Runs the app's start-up from its first scene against a fake backend that records requests and
 * can hold or fail them. The scenarios cover a first run with the terms window, the repeated
 * status ping, a second run on the same data, and start-ups in which one backend step fails. Each
 * test sets the backend's address and behaviour before loading the scene, steps the clock until a
 * window or the menu appears, and then compares requests, events, logs and saved files. The
 * backend belongs to the fixture and survives a restart, so its records span both runs.
 */
#include "tests/support/backend/FakeBackend.h"
#include "tests/support/startup/StartupFixture.h"

#include "Scripts/Connection/ConnectionErrorWindow.h"
#include "Scripts/Launcher/EULA/EULAWindow.h"
#include "Scripts/Loading/UI/LoadingScreenProgressBar.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestSupport::FakeBackend;
using TestSupport::RecordedRequest;

constexpr const char* StatusPath = TestSupport::FakeBackend::StatusPath;
// "u-1" is the user id the app ends up with against the fake backend, as the crash-report check in
// the first test shows.
constexpr const char* ProfilePath = "/analytics/profile/u-1";

// The app's whole start-up from its first scene, against the fake backend.
class StartupScenario : public TestSupport::StartupFixture {
protected:
    // The method and path of every request, in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const RecordedRequest& request : backend.Requests())
            calls.push_back(request.method + " " + request.path);
        return calls;
    }
    // Brings a fresh install to the main menu, as the starting point for tests about what comes
    // later. A failed ASSERT in here ends only this helper, not the test that called it.
    void FirstRunThroughTheTerms() {
        PointBackendAt(backend.BaseUrl());
        LoadFirstScene();
        ASSERT_TRUE(RunUntil([&] { return OpenWindow<Game::Launcher::EULA::EULAWindow>() != nullptr; }));
        RunFor(1); // the opening animation holds the input
        Click("ConfirmButton");
        ASSERT_TRUE(ReachMainMenu());
    }

    // The crash-report lines and the requests so far, for a failure's message.
    std::string RunRecord() const {
        std::ostringstream record;
        // Each line is cut to 200 bytes to keep the failure message readable.
        for (const std::string& line : CrashReports().Lines())
            record << "line: " << line.substr(0, 200) << "\n";
        for (const std::string& call : Calls())
            record << "request: " << call << "\n";
        return record.str();
    }
    FakeBackend backend;
};

TEST_F(StartupScenario, AFirstRunShowsTheTermsOverTheHeldScreenThenOpensTheSessionAndTheMenu) {
    PointBackendAt(backend.BaseUrl());
    // Holding the registration stops the start-up at that request, so the test can look at the
    // disk after the click but before any answer arrives.
    backend.Hold(FakeBackend::RegistrationPath);
    LoadFirstScene();
    Game::Launcher::EULA::EULAWindow* terms = nullptr;
    // The predicate stores the window it finds, so the pointer is valid for the checks that
    // follow.
    ASSERT_TRUE(RunUntil([&] { return (terms = OpenWindow<Game::Launcher::EULA::EULAWindow>()) != nullptr; }));
    EXPECT_TRUE(LoadingScreenUp()) << "the screen is held behind the terms";
    auto* screen = Engine::GameObject::FindObjectOfType<Game::Loading::UI::LoadingUI>(true);
    EXPECT_GT(terms->gameObject().GetComponent<Engine::UI::Canvas>()->sortingOrder(),
              screen->gameObject().GetComponent<Engine::UI::Canvas>()->sortingOrder());
    RunFor(1); // the opening animation holds the input
    EXPECT_TRUE(backend.RequestsTo(FakeBackend::RegistrationPath).empty()) << "the session waits for the terms";

    Click("ConfirmButton");
    ASSERT_TRUE(RunUntil([&] { return backend.HeldCount(FakeBackend::RegistrationPath) == 1; }));
    EXPECT_NE(ReadDataFile("Storage/game-state.json").find("\"isEulaAccepted\": true"),
              std::string::npos)
        << "the acceptance is on disk before the registration";
    EXPECT_EQ(backend.RequestsTo(FakeBackend::RegistrationPath).at(0).Header("X-Market-Install"), "unknown");
    backend.Release(FakeBackend::RegistrationPath);

    // Keeps the progress from the latest step in which the screen was still up; after the wait
    // this is the last value a player could have seen. The start value of -1 fails the check if
    // the screen was never up.
    float barWhileUp = -1;
    ASSERT_TRUE(RunUntil([&] {
        const bool up = LoadingScreenUp();
        if (up)
            barWhileUp = Engine::GameObject::FindObjectOfType<Game::Loading::UI::LoadingScreenProgressBar>(true)->Progress();
        return Location() == "MainMenu" && !up;
    }));
    EXPECT_FLOAT_EQ(barWhileUp, 1.0f) << "the bar reached 1 before the screen hid";
    const std::vector<std::string> calls = Calls();
    // Only the first four calls have a fixed order here. The min keeps the end iterator within the
    // vector when fewer arrived, so a short run fails the comparison instead of reading past the
    // end. The event names below are cut the same way.
    const std::vector<std::string> firstCalls(calls.begin(), calls.begin() + std::min<std::size_t>(4, calls.size()));
    EXPECT_EQ(firstCalls, (std::vector<std::string>{"GET /status/status", "POST /auth/registration",
                                                    "POST /auth/authorization", "POST /analytics/profile/u-1"}));
    RunFor(1);
    const std::vector<std::string> names = backend.EventNames();
    const std::vector<std::string> firstNames(names.begin(), names.begin() + std::min<std::size_t>(4, names.size()));
    EXPECT_EQ(firstNames, (std::vector<std::string>{"Game Open", "Playtime", "Start Privacy Close", "Game Settings"}));
    // This loop checks only events that are present; that both kinds were sent is already settled
    // by the name list above. The defaults of -1 and an empty string make a missing field fail.
    for (const nlohmann::json& envelope : backend.Events()) {
        const std::string name = envelope.value("event_name", "");
        if (name == "Playtime") {
            EXPECT_EQ(envelope["value"].value("gametime_minute", -1), 0) << envelope.dump();
        } else if (name == "Game Settings") {
            for (const char* key : {"sound", "music", "vibration", "graphics"})
                EXPECT_EQ(envelope["value"].value(key, ""), "On") << key;
        }
    }
    EXPECT_EQ(CrashReports().UserId(), "u-1");
    EXPECT_EQ(CrashReports().CustomKeys().at("build_type"), "prod");
    EXPECT_EQ(CrashReports().CustomKeys().at("data_version"), "1");
    const auto& lines = CrashReports().Lines();
    // Log messages reach the crash reports with a "[LOG] " prefix. The text is Russian for
    // "Initialising the server session".
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[LOG] Инициализация серверной сессии"), lines.end());
    EXPECT_EQ(ExceptionsLogged(), 0);
}

TEST_F(StartupScenario, TheAutomaticPingSendsAtOnceAndThenEveryTenSeconds) {
    FirstRunThroughTheTerms();
    EXPECT_EQ(backend.RequestsTo(StatusPath).size(), 2u) << "the start-up ping and the first automatic one";
    // Timed from the frame each ping is seen, not from the menu: how long the menu takes to load in
    // frames depends on how fast the content files are read.
    auto pingSeenAt = [&](std::size_t count) {
        EXPECT_TRUE(RunUntil([&] { return backend.RequestsTo(StatusPath).size() >= count; }, 400));
        EXPECT_EQ(backend.RequestsTo(StatusPath).size(), count);
        return Engine::Time::realtimeSinceStartup();
    };
    // The calls must run in this order, as each waits for a higher total. The third ping only
    // provides the starting time for the first gap.
    const double third = pingSeenAt(3);
    const double fourth = pingSeenAt(4);
    const double fifth = pingSeenAt(5);
    EXPECT_NEAR(fourth - third, 10.0, 0.5);
    EXPECT_NEAR(fifth - fourth, 10.0, 0.5);
}

TEST_F(StartupScenario, ASecondRunSkipsTheTermsAndUpdatesTheProfile) {
    FirstRunThroughTheTerms();
    Restart();
    // The backend still holds the first run's events, so their number marks where the second run's
    // begin.
    const std::size_t eventsBefore = backend.Events().size();
    PointBackendAt(backend.BaseUrl());
    LoadFirstScene();
    bool termsShown = false;
    ASSERT_TRUE(RunUntil([&] {
        // Once set, the flag stays set, so a terms window that opened and closed again before the
        // menu would still be noticed.
        termsShown = termsShown || OpenWindow<Game::Launcher::EULA::EULAWindow>() != nullptr;
        return AtMainMenu();
    }));
    RunFor(1);
    EXPECT_FALSE(termsShown);
    const std::vector<nlohmann::json> events = backend.Events();
    for (std::size_t i = eventsBefore; i < events.size(); ++i) {
        EXPECT_NE(events[i].value("event_name", ""), "Start Privacy Close");
        EXPECT_NE(events[i].value("event_name", ""), "Game Settings");
    }
    bool put = false;
    // The list also contains the first run's requests to this path, so the test looks for a PUT
    // among them instead of comparing the whole list.
    for (const RecordedRequest& request : backend.RequestsTo(ProfilePath))
        put = put || request.method == "PUT";
    EXPECT_TRUE(put) << "the stored profile is updated, not created again";
    EXPECT_EQ(ExceptionsLogged(), 0);
}

// One way for the backend to be down. The name becomes the test's suffix, the stage function
// scripts the failure before the scene loads, and the flag points the app at another address
// instead of the fake backend.
struct DownCase {
    const char* name;
    std::function<void(FakeBackend&)> stage;
    bool closedPort;
};

class StartupBackendDown : public StartupScenario, public ::testing::WithParamInterface<DownCase> {};

TEST_P(StartupBackendDown, OneErrorWindowAfterTheScreenAndAReloadThatReachesTheMenu) {
    // With the terms already accepted, the start-up does not stop at their window and runs on to
    // the failing request.
    AcceptTermsEarlier();
    PointBackendAt(GetParam().closedPort ? std::string("http://127.0.0.1:9") : backend.BaseUrl());
    GetParam().stage(backend);
    LoadFirstScene();
    // Starts as true so that the check below passes only if the screen was sampled as hidden in
    // the step in which the error window was first seen open.
    bool screenUpWhenOpened = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (OpenWindow<Game::Connection::ConnectionErrorWindow>() == nullptr)
                return false;
            screenUpWhenOpened = LoadingScreenUp();
            return true;
        },
        1200)) << RunRecord();
    EXPECT_FALSE(screenUpWhenOpened);
    // Leaves time for a second window or a second exception to turn up before they are counted.
    RunFor(2);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Game::Connection::ConnectionErrorWindow>(true).size(), 1u);
    int unreachable = 0;
    // Adds 1 for each logged exception with the Russian text for "Internet connection error";
    // exactly one is expected however the backend failed.
    for (const auto& [type, text] : log->lines)
        unreachable += type == Engine::LogType::Exception && text.find("Ошибка соединения с интернетом") != std::string::npos;
    EXPECT_EQ(unreachable, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);

    // Takes back the failures of all the cases, whichever was staged, and the address is set again
    // for the closed-port case. This has to happen before the click, so that the reload meets a
    // working backend.
    backend.ClearScript(FakeBackend::RegistrationPath);
    backend.ClearScript(StatusPath);
    backend.ClearScript(ProfilePath);
    PointBackendAt(backend.BaseUrl());
    // Kept only to compare addresses after the reload, never to be dereferenced, since the reload
    // replaces this context.
    Engine::DI::SceneContext* before = FirstSceneContext();
    Click("ReloadButton");
    // The repeated click must not start another reload: two loads in total are the start and one
    // reload.
    Click("ReloadButton");
    ASSERT_TRUE(ReachMainMenu(1200)) << RunRecord();
    EXPECT_NE(FirstSceneContext(), before);
    EXPECT_EQ(FirstSceneLoads(), 2) << "the second click changed nothing";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

// Apart from the closed port, the cases fail the start-up at successive requests: status,
// registration, profile. GoogleTest needs the names to be unique and made of letters and digits,
// as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupBackendDown,
    ::testing::Values(DownCase{"ClosedPort", [](FakeBackend&) {}, true},
                      DownCase{"Status503", [](FakeBackend& b) { b.FailNext(StatusPath, 503, 100); }, false},
                      DownCase{"Registration503",
                               [](FakeBackend& b) { b.FailNext(FakeBackend::RegistrationPath, 503, 100); }, false},
                      DownCase{"Profile500", [](FakeBackend& b) { b.FailNext(ProfilePath, 500, 100); }, false}),
    [](const ::testing::TestParamInfo<DownCase>& info) { return std::string(info.param.name); });

} // namespace

/*
 * Drives the backend panel through its buttons, dropdown and labels, with fakes in place of the
 * network, ping, settings and reload services. The fixture writes real files under the persistent
 * data path, builds the controller over a small UI document, and then reads the outcome from the
 * labels, popup messages, counters and files left on disk. Stored sessions and fake answers are
 * normally prepared before Make, which enables the panel and updates the view once. State loading
 * and saving run as tasks, so those tests run a frame before checking.
 */
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "engine/core/UtcClock.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/EnumField.h"
#include "engine/uidoc/Label.h"
#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"
#include "packages/dravik/Runtime/Panels/Backend/BackendPanelController.h"
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Kelmora::Backend::Session::SessionData;
using Kelmora::Backend::Settings::LoadingMode;
using Kelmora::Dravik::Panels::Backend::BackendPanelController;
using namespace Engine::UIElements;
namespace fs = std::filesystem;

namespace {

// Holds the elements the tests look up by name and type; a renamed entry here has to be renamed in
// the tests as well.
constexpr const char* backendDocument = R"([
  {"type": "EnumField", "name": "server-dropdown"}, {"type": "Button", "name": "change-server-button"},
  {"type": "Button", "name": "disconnect-button"}, {"type": "Button", "name": "clear-button"},
  {"type": "Button", "name": "load-state-button"}, {"type": "Button", "name": "save-state-button"},
  {"type": "Label", "name": "user-id"}, {"type": "Button", "name": "user-copy"},
  {"type": "Label", "name": "token-expiration-time"}])";

// Keeps the mode in memory and records the write flag of each change, so a test can tell both how
// many changes were made and whether they were to be stored.
class FakeControl final : public Kelmora::Backend::Control::IBackendApiControl {
public:
    LoadingMode BackendMode() const override { return mode; }
    void SetBackendMode(LoadingMode newMode, bool write) override {
        mode = newMode;
        writes.push_back(write);
    }
    LoadingMode mode = LoadingMode::Develop;
    std::vector<bool> writes;
};

// Only the offline flag matters to these tests; the addresses are empty because no fake sends
// anything.
class FakeSettings final : public Kelmora::Backend::Settings::IBackendApiSettings {
public:
    bool IsOfflineMode() const override { return offline; }
    std::int64_t TokenRefreshThreshold() const override { return 2000; }
    const Kelmora::NetworkClient::RetrySettings& StateRetrySettings() const override { return retry; }
    std::string GetRegistrationUrl() const override { return {}; }
    std::string GetAuthorizationUrl() const override { return {}; }
    std::string GetGameStateUrl() const override { return {}; }
    std::string GetVersionServiceUrl() const override { return {}; }
    std::string GetAccessRefreshUrl() const override { return {}; }
    std::string GetProfileUrl() const override { return {}; }
    std::string GetEventUrl() const override { return {}; }
    std::string GetStatusUrl() const override { return {}; }
    bool offline = false;
    Kelmora::NetworkClient::RetrySettings retry;
};

// The error text alone decides the outcome: an empty one gives code 200, anything else gives 500.
class FakeResponse final : public Kelmora::NetworkClient::IResponse {
public:
    explicit FakeResponse(std::string error) : error(std::move(error)) {}
    const std::optional<std::string>& Content() const override { return content; }
    std::int64_t ResponseCode() const override { return error.empty() ? 200 : 500; }
    const std::optional<Kelmora::NetworkClient::ResponseHeaderMap>& ResponseHeaders() const override { return headers; }
    const std::string& Error() const override { return error; }
    std::optional<std::string> content;
    std::optional<Kelmora::NetworkClient::ResponseHeaderMap> headers;
    std::string error;
};

// A request that is already finished when created. It counts disposals so that a test can check
// the panel releases each request exactly once.
class FakeRequest final : public Kelmora::NetworkClient::IRequestHandler {
public:
    explicit FakeRequest(std::string error) : response(std::make_shared<FakeResponse>(std::move(error))) {}
    Kelmora::NetworkClient::Status GetStatus() const override { return {}; }
    bool IsSuccess() const override { return response->error.empty(); }
    Engine::Task<std::shared_ptr<Kelmora::NetworkClient::IResponse>> CompleteTask() const override { return Reply(response); }
    void Cancel() override {}
    void Dispose() override { ++disposals; }
    // A static coroutine with a by-value pointer keeps the response in its own frame, so the task
    // does not depend on the request object staying alive.
    static Engine::Task<std::shared_ptr<Kelmora::NetworkClient::IResponse>> Reply(std::shared_ptr<FakeResponse> reply) {
        co_return reply;
    }
    std::shared_ptr<FakeResponse> response;
    int disposals = 0;
};

// Answers from the public fields at the moment of the call, so a test may change snapshot, failure
// or saveError between two clicks.
class FakeStateApi final : public Kelmora::Backend::State::IBackendStateApi {
public:
    Engine::Task<std::string> GetState(Engine::CancellationToken) override { return Answer(snapshot, failure); }
    std::shared_ptr<Kelmora::NetworkClient::IRequestHandler> SaveState(std::string gameState,
                                                                        Engine::CancellationToken) override {
        saved.push_back(std::move(gameState));
        // Each save gets a new request, and the field points to the latest one, so its disposal
        // count starts from 0 again.
        request = std::make_shared<FakeRequest>(saveError);
        return request;
    }
    static Engine::Task<std::string> Answer(std::string text, std::string failure) {
        // Because this is a coroutine, the exception is handed to the task's promise, which
        // imitates a request that fails while it is being awaited.
        if (!failure.empty())
            throw Engine::InvalidOperationException(failure);
        co_return text;
    }
    std::string snapshot = "{}";
    std::string failure;
    std::string saveError;
    std::vector<std::string> saved;
    std::shared_ptr<FakeRequest> request;
};

class FakePing final : public Kelmora::PingService::IPingService {
public:
    Engine::Task<bool> Ping(Engine::CancellationToken) override { return Ready(); }
    void RunAutoPing() override {}
    void StopAutoPing() override { ++stops; }
    static Engine::Task<bool> Ready() { co_return true; }
    int stops = 0;
};

class FakeErrorHandler final : public Kelmora::PingService::IErrorHandler {
public:
    void Lock() override {}
    void Unlock() override {}
    Engine::Task<void> HandleError() override { return Count(this); }
    // Takes a plain pointer, so the handler must outlive the task; the fixture's shared pointer
    // ensures that.
    static Engine::Task<void> Count(FakeErrorHandler* handler) {
        ++handler->handled;
        co_return;
    }
    int handled = 0;
};

// Each test gets fresh fakes, a fixed clock and two known files: one typed data file and one
// storage chunk. The tests tell the two kinds apart, because clearing the session data must remove
// the first and leave the second.
class BackendPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelmora::Dravik::DravikTypes::Register();
        // With the time fixed, an expiry given as an offset from now produces an exact countdown
        // text.
        Engine::UtcClock::Set(1'767'225'600'000);
        Write("data_Other.dat", "x");
        // This path is the one the storage member uses: folder "Storage", chunk name "game-state",
        // extension "json".
        Write("Storage/game-state.json", R"({"terms": true})");
        log = TestSupport::LogCapture::Install();
    }
    void TearDown() override {
        log->Uninstall();
        // Clears the fixed time so that it does not carry over into later tests.
        Engine::UtcClock::Set(std::nullopt);
    }

    static void Write(const std::string& relative, const std::string& text) {
        const fs::path file = Engine::Application::persistentDataPath() / relative;
        // An output stream does not create missing folders, so "Storage" has to exist before the
        // file is opened.
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the text is flushed and the file closed by the end of this
        // statement.
        std::ofstream(file) << text;
    }
    static bool Exists(const std::string& relative) {
        return fs::exists(Engine::Application::persistentDataPath() / relative);
    }
    // Saves through a storage object of its own rather than the panel's. A panel that is already
    // enabled still has to notice the change, which the session event test relies on.
    static void StoreSession(const std::string& userId, std::int64_t expiresAt) {
        SessionData session(userId, "auth");
        session.accessToken = "access";
        session.accessTokenExpireData = expiresAt;
        Kelmora::Common::Storage::PersistentStorage<SessionData>(Engine::Application::persistentDataPath())
            .SaveData(session);
    }

    // Anything the panel should find when it is enabled has to be set up before this call. The
    // caller must keep the returned pointer, as the fixture holds no other reference to the
    // controller. The popup is passed by address and is owned by the fixture, which outlives the
    // test body.
    std::shared_ptr<BackendPanelController> Make() {
        auto made = std::make_shared<BackendPanelController>(
            shown.view, control, settings, reloader, stateApi, storage, ping, errors, &popup,
            std::make_shared<Kelmora::Common::Storage::PersistentStorageManager>(Engine::Application::persistentDataPath()));
        made->Enable();
        shown.Update();
        return made;
    }
    // The result is dereferenced directly, so the name and type must match an entry of
    // backendDocument.
    template <class T>
    T& Element(const char* name) {
        return *shown.view->Q<T>(name);
    }

    // Declared first, so it exists before the members that ask for the data path or build UI, and
    // is destroyed after them.
    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<FakeControl> control = std::make_shared<FakeControl>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<ConsoleTests::FakeReloader> reloader = std::make_shared<ConsoleTests::FakeReloader>();
    std::shared_ptr<FakeStateApi> stateApi = std::make_shared<FakeStateApi>();
    // Built before SetUp writes game-state.json, so the storage has to pick the file up later,
    // when a snapshot is taken.
    std::shared_ptr<Kelmora::DataStorage::DataStorage> storage = std::make_shared<Kelmora::DataStorage::DataStorage>(
        std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(Engine::Application::persistentDataPath() / "Storage",
                                                                       "json"),
        Kelmora::DataStorage::DataStorage::CreateSerializerSettings());
    std::shared_ptr<FakePing> ping = std::make_shared<FakePing>();
    std::shared_ptr<FakeErrorHandler> errors = std::make_shared<FakeErrorHandler>();
    ConsoleTests::FakePopup popup;
    ConsoleTests::ShownView shown{ConsoleTests::Document("BackendPanel", backendDocument)->Instantiate()};
};

} // namespace

TEST_F(BackendPanelTest, OfflineModeDisablesBothStateButtons) {
    settings->offline = true;
    auto panel = Make();
    EXPECT_FALSE(Element<Button>("load-state-button").enabledSelf());
    EXPECT_FALSE(Element<Button>("save-state-button").enabledSelf());
    // Click returns false on a disabled button, so no load starts.
    EXPECT_FALSE(Element<Button>("load-state-button").Click());
}

TEST_F(BackendPanelTest, OutsideOfflineModeTheStateButtonsAreEnabled) {
    auto panel = Make();
    EXPECT_TRUE(Element<Button>("load-state-button").enabledSelf());
    EXPECT_TRUE(Element<Button>("save-state-button").enabledSelf());
}

// Selecting Production makes the selection differ from the active Develop mode and shows the
// button; going back to Develop hides it again.
TEST_F(BackendPanelTest, ChoosingTheActiveModeAgainHidesTheChangeButtonAndItsClickDoesNothing) {
    auto panel = Make();
    auto& dropdown = Element<EnumField>("server-dropdown");
    auto& change = Element<Button>("change-server-button");
    EXPECT_EQ(dropdown.text(), "Develop");
    EXPECT_EQ(change.style().display, DisplayStyle::None);
    dropdown.SetValue(static_cast<int>(LoadingMode::Production));
    shown.Update();
    EXPECT_EQ(change.style().display, DisplayStyle::Flex);
    dropdown.SetValue(static_cast<int>(LoadingMode::Develop));
    shown.Update();
    EXPECT_EQ(change.style().display, DisplayStyle::None);
    EXPECT_FALSE(change.Click());
    // Raises the event directly, past the check that made Click fail. The handler must therefore
    // compare the modes itself rather than rely on the button being hidden.
    change.clicked().Invoke();
    EXPECT_TRUE(control->writes.empty());
    EXPECT_EQ(reloader->reloads, 0);
    EXPECT_TRUE(popup.messages.empty());
}

TEST_F(BackendPanelTest, ChangingTheServerDeletesTheTypedFilesStoresTheModeAndReloads) {
    auto panel = Make();
    Element<EnumField>("server-dropdown").SetValue(static_cast<int>(LoadingMode::Production));
    shown.Update();
    ConsoleTests::Click(*shown.view, "change-server-button");
    EXPECT_FALSE(Exists("data_Other.dat"));
    EXPECT_EQ(control->mode, LoadingMode::Production);
    // One entry that is true means a single change was made, with the request to store it.
    EXPECT_EQ(control->writes, (std::vector<bool>{true}));
    EXPECT_EQ(reloader->reloads, 1);
    EXPECT_EQ(popup.messages, (std::vector<std::string>{"Сервер изменён на Production"}));
    // The chosen mode is now also the active one, so the selection no longer differs and the next
    // update hides the button.
    EXPECT_FALSE(panel->SelectedModeIsDirty());
    shown.Update();
    EXPECT_EQ(Element<Button>("change-server-button").style().display, DisplayStyle::None);
}

// One button with the effects expected from it. typedFilesLeft covers both the session file and
// the unrelated data file, since they are kept or deleted together.
struct ButtonCase {
    const char* button;
    const char* message;
    int reloads;
    int pingStops;
    int errorsHandled;
    bool typedFilesLeft;
};

class BackendPanelButtons : public BackendPanelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BackendPanelButtons, EachButtonDoesItsWorkAndSaysSo) {
    const ButtonCase& action = GetParam();
    // Stored first so that data_SessionData.dat exists; otherwise its absence after a clear would
    // prove nothing.
    StoreSession("u1", 0);
    auto panel = Make();
    ConsoleTests::Click(*shown.view, action.button);
    EXPECT_EQ(popup.messages, (std::vector<std::string>{action.message}));
    EXPECT_EQ(reloader->reloads, action.reloads);
    EXPECT_EQ(ping->stops, action.pingStops);
    EXPECT_EQ(errors->handled, action.errorsHandled);
    EXPECT_EQ(Exists("data_Other.dat"), action.typedFilesLeft);
    EXPECT_EQ(Exists("data_SessionData.dat"), action.typedFilesLeft);
    // The chunk file has to survive both buttons, including the one that deletes the typed files
    // beside its folder.
    EXPECT_TRUE(Exists("Storage/game-state.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BackendPanelButtons,
    ::testing::Values(ButtonCase{"clear-button", "Данные для серверной авторизации удалены", 1, 0, 0, false},
                      ButtonCase{"disconnect-button", "Брошено исключение отсутствия интернет-соединения", 0, 1, 1,
                                 true}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) {
        // Test names may not contain dashes, so "clear-button" becomes "clearbutton".
        std::string name = info.param.button;
        std::erase(name, '-');
        return name;
    });

TEST_F(BackendPanelTest, ASessionWithoutUserIdIsNotLoggedInAndStillCounts) {
    // 3,723,000 ms is 3,600 + 120 + 3 seconds, shown as 01:02:03. The countdown depends on the
    // stored expiry and not on the user id, so it runs even while the label says nobody is logged
    // in.
    StoreSession("", Engine::UtcClock::NowUnixMilliseconds() + 3'723'000);
    auto panel = Make();
    panel->Tick();
    EXPECT_EQ(Element<Label>("user-id").text(), "Not logged in");
    EXPECT_EQ(Element<Button>("user-copy").style().display, DisplayStyle::None);
    EXPECT_EQ(Element<Label>("token-expiration-time").text(), "01:02:03");
}

TEST_F(BackendPanelTest, AnExpiredTokenShowsTheTimeSinceWithoutASign) {
    // The expiry lies 90 seconds in the past, and the label shows the distance as 00:01:30 with no
    // minus sign.
    StoreSession("u1", Engine::UtcClock::NowUnixMilliseconds() - 90'000);
    auto panel = Make();
    panel->Tick();
    EXPECT_EQ(Element<Label>("token-expiration-time").text(), "00:01:30");
}

// Follows one enabled panel through a session being saved, cleared and saved again after Disable.
TEST_F(BackendPanelTest, WithoutASessionNothingCountsAndTheSessionFileEventsAreFollowed) {
    auto panel = Make();
    panel->Tick();
    EXPECT_EQ(Element<Label>("token-expiration-time").text(), "Not logged in");
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "No file "));
    StoreSession("u7", 0);
    // No view update or frame comes between the save and this check, so the label has to change
    // while the file event is being raised.
    EXPECT_EQ(Element<Label>("user-id").text(), "u7");
    EXPECT_EQ(Element<Button>("user-copy").style().display, DisplayStyle::Flex);
    Kelmora::Common::Storage::PersistentStorage<SessionData>(Engine::Application::persistentDataPath()).ClearData();
    EXPECT_EQ(Element<Label>("user-id").text(), "Not logged in");
    panel->Disable();
    StoreSession("u8", 0);
    // Disable must drop the subscription: the label keeps its old text although a session for u8
    // is now stored.
    EXPECT_EQ(Element<Label>("user-id").text(), "Not logged in");
}

TEST_F(BackendPanelTest, TheCopyButtonPutsTheUserIdOnTheClipboard) {
    StoreSession("u42", 0);
    auto panel = Make();
    ConsoleTests::Click(*shown.view, "user-copy");
    EXPECT_EQ(Engine::Clipboard::text(), "u42");
    EXPECT_EQ(popup.messages, (std::vector<std::string>{"ID u42 скопирован в буфер обмена"}));
}

TEST_F(BackendPanelTest, ALoadedStateReplacesTheChunksAndReloads) {
    // The top-level key names the chunk, and its value is that chunk's new content.
    stateApi->snapshot = R"({"game-state": {"terms": false}})";
    auto panel = Make();
    ConsoleTests::Click(*shown.view, "load-state-button");
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(reloader->reloads, 1);
    EXPECT_EQ(popup.messages, (std::vector<std::string>{"Стейт успешно загружен"}));
}

// A non-empty failure makes the fake throw before the snapshot is used; otherwise the snapshot
// itself has to be what the panel refuses.
struct FailedLoadCase {
    const char* name;
    const char* snapshot;
    const char* failure;
};

class BackendPanelFailedLoad : public BackendPanelTest, public ::testing::WithParamInterface<FailedLoadCase> {};

// Whatever the cause, a failed load has the same result: the existing chunk file remains, the
// detail goes to the log, the popup points there, and no reload happens.
TEST_P(BackendPanelFailedLoad, LeavesEveryChunkFileLogsAndDoesNotReload) {
    stateApi->snapshot = GetParam().snapshot;
    stateApi->failure = GetParam().failure;
    auto panel = Make();
    ConsoleTests::Click(*shown.view, "load-state-button");
    runtime.RunFrames(1, 0.1);
    EXPECT_TRUE(Exists("Storage/game-state.json"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Failed to load state: "));
    EXPECT_EQ(popup.messages, (std::vector<std::string>{"Ошибка загрузки стейта\nПроверьте логи"}));
    EXPECT_EQ(reloader->reloads, 0);
}

// The three cases fail at different stages: a chunk name that leads out of the storage folder,
// text that does not parse, and a request that throws before giving any text.
INSTANTIATE_TEST_SUITE_P(Snapshots, BackendPanelFailedLoad,
                         ::testing::Values(FailedLoadCase{"MemberOutsideTheFolder", R"({"../x": {}})", ""},
                                           FailedLoadCase{"NotJson", "not json", ""},
                                           FailedLoadCase{"RequestFailed", "{}", "no connection"}),
                         [](const ::testing::TestParamInfo<FailedLoadCase>& info) { return std::string(info.param.name); });

TEST_F(BackendPanelTest, SavingSendsTheSnapshotAndReportsTheReply) {
    auto panel = Make();
    ConsoleTests::Click(*shown.view, "save-state-button");
    runtime.RunFrames(1, 0.1);
    ASSERT_EQ(stateApi->saved.size(), 1u);
    // Looks only for the chunk's name, so the test does not depend on the layout of the snapshot
    // text.
    EXPECT_NE(stateApi->saved[0].find("game-state"), std::string::npos);
    EXPECT_EQ(stateApi->request->disposals, 1);
    // Read at the next SaveState call, so the second click fails while the first has already
    // succeeded.
    stateApi->saveError = "HTTP/1.1 500";
    ConsoleTests::Click(*shown.view, "save-state-button");
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(popup.messages,
              (std::vector<std::string>{"Стейт успешно сохранён", "Ошибка сохранения стейта\nПроверьте логи"}));
    // This is the second request, so a count of 1 shows that the failed save was disposed of too.
    EXPECT_EQ(stateApi->request->disposals, 1);
}

/*
 * Wires the backend's message handler chains, session storage and OAuth delegate by hand and
 * points them at a fake backend. The fixture's constructor fixes the device, the clock and the
 * settings before Build creates the object graph; a further Build replaces that graph but keeps
 * the settings, the fake, the logger and the files. The OAuth handler in authClient's chain uses a
 * delegate that shares the sessions object StoreSession writes to and is given authorizationApi,
 * which sends over plainClient. Await and Failure run frames until a task has ended.
 */
#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"
#include "engine/core/UtcClock.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/backend/Runtime/Auth/AuthorizationApi.h"
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"
#include "packages/backend/Runtime/Auth/OAuthDelegate.h"
#include "packages/backend/Runtime/Offline/OfflineMessageHandler.h"
#include "packages/backend/Runtime/RegisterBackendTypes.h"
#include "packages/backend/Runtime/Session/BackendSessionApi.h"
#include "packages/backend/Runtime/Session/SessionDataProvider.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
#include "packages/network-client/Runtime/MessageHandlers/OAuthMessageHandler.h"
#include "tests/packages/network-client/NetworkClientTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunFramesUntil.h"
#include "tests/support/backend/FakeBackend.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

namespace BackendTests {

using Kelmora::Backend::Settings::BackendApiSettings;
using Kelmora::Backend::Settings::LoadingMode;
using Kelmora::Backend::Session::SessionData;

// Local time of the tests: 2026-01-01 00:00:00 UTC.
inline constexpr std::int64_t Now = 1'767'225'600'000;

// The shipped settings asset, with the develop base on the fake backend.
inline std::shared_ptr<BackendApiSettings> ShippedSettings() {
    // The types are registered before Load has to produce a BackendApiSettings. A new database is
    // made for each call, so the object a fixture goes on to edit does not come out of a database
    // that another fixture holds.
    Kelmora::Backend::RegisterBackendTypes();
    auto database = std::make_shared<Engine::AssetDatabase>(KELMORA_SOURCE_DIR "/assets");
    return database->Load<BackendApiSettings>("Settings/BackendApiSettings.asset.json");
}

// The backend's two chains built by hand on a fake backend, in the develop mode, with the device
// "device-1" and local time fixed at Now. The plain chain, outside in: JSON, string payload, offline,
// retry, gzip, log, send; the authenticated one: JSON, string payload, offline, retry, OAuth, log, gzip,
// send.
class BackendTest : public TaskTest {
protected:
    // The members are already built when this body runs, so settings and backend can be used here.
    // The facts are copied, changed in one field and set back, which leaves the others as they
    // were. Build comes last so that the objects it creates start with the fixed device, clock and
    // address.
    BackendTest() {
        Engine::ApplicationFacts facts = Engine::Application::facts();
        facts.deviceUniqueIdentifier = "device-1";
        Engine::Application::SetFacts(facts);
        Engine::UtcClock::Set(Now);
        // The address is known only from the fake at run time, so it replaces the loaded one; {0}
        // stays in the string as literal text.
        settings->developUrl = backend.BaseUrl() + "/{0}";
        settings->loadingMode = LoadingMode::Develop;
        Build();
    }
    // The clock and the log capture are not tied to this object alone: without these two steps a
    // later test in the same process would still run at Now and with this capture in place.
    ~BackendTest() override {
        log->Uninstall();
        Engine::UtcClock::Set(std::nullopt);
    }

    // Everything anew over the same files, as at the next start of the application.
    void Build() {
        using namespace Kelmora::NetworkClient::MessageHandlers;
        using namespace Kelmora::Backend;
        // New storage and a new provider over the same path: what the old provider held only in
        // memory is gone, and what it had written to its file can be read again.
        storage = std::make_shared<Session::SessionDataProvider::Storage>(Engine::Application::persistentDataPath());
        sessions = std::make_shared<Session::SessionDataProvider>(storage);
        auto converter = std::make_shared<NetworkClientTests::TestJsonConverter>();
        // A chain is built from the inside out. Each handler wraps the one made before it, so the
        // last one made is the first to see a request.
        std::shared_ptr<IMessageHandler> plain = std::make_shared<WebRequestSendHandler>();
        plain = std::make_shared<LogHandler>(plain, logger, clientSettings);
        // Gzip wraps the log here, so the log handler sees a request after compression, with its
        // Content-Encoding header. The authenticated chain below has the two the other way round
        // and logs the request before it is compressed.
        plain = std::make_shared<GzipHandler>(plain);
        plain = Outer(plain, converter);
        plainClient = Client(plain);
        // Token requests go over the plain client. Over authClient they would pass the OAuth
        // handler, which itself depends on this API for its tokens. This also sets the order:
        // plain client, API, delegate, authenticated client.
        authorizationApi = std::make_shared<Auth::AuthorizationApi>(plainClient, settings);
        // One provider fills both of the first parameters and is also given to sessionApi below,
        // so the delegate and the session start work on the same session.
        oauth = std::make_shared<Auth::OAuthDelegate>(sessions, sessions, authorizationApi, settings, utility);
        std::shared_ptr<IMessageHandler> authenticated = std::make_shared<WebRequestSendHandler>();
        authenticated = std::make_shared<GzipHandler>(authenticated);
        authenticated = std::make_shared<LogHandler>(authenticated, logger, clientSettings);
        // OAuth lies inside the retry handler that Outer adds, so each attempt passes it again,
        // and outside the log, which therefore sees the request as OAuth hands it on.
        authenticated = std::make_shared<OAuthMessageHandler>(authenticated, oauth);
        authClient = Client(Outer(authenticated, converter));
        userIds = std::make_shared<User::UserIdProvider>();
        sessionApi = std::make_shared<Session::BackendSessionApi>(sessions, userIds, authorizationApi, utility);
    }

    // Runs frames until the task has ended. If it does not end, EXPECT_TRUE only records the
    // failure and Result is still called. The void case needs its own branch because there is no
    // value to move; in the other, the result is moved out, so T may be a move-only type.
    template <class T>
    T Await(Engine::Task<T> task) {
        auto handle = Engine::Start(std::move(task));
        EXPECT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return handle.IsCompleted(); }));
        if constexpr (std::is_void_v<T>)
            handle.Result();
        else
            return std::move(handle.Result());
    }
    // For tasks that are expected to fail: it returns the exception held by the handle and does
    // not ask for Result, so the test can examine the error itself.
    std::exception_ptr Failure(Engine::Task<void> task) {
        auto handle = Engine::Start(std::move(task));
        EXPECT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return handle.IsCompleted(); }));
        return handle.Exception();
    }

    bool StartSession() { return Await(sessionApi->TryInitializeSessionAsync({})); }
    // An authenticated POST of {} to `path`.
    Engine::Task<void> Resource(const std::string& path) {
        // The fake's address is used directly, so changing developUrl does not redirect this
        // request.
        return authClient->Post(backend.BaseUrl() + path, Engine::Json::object())
            .RequireAuthentication()
            .ExecuteAsync({});
    }
    // A stored session with an access token of `lifetimeMs` left and no refresh token.
    void StoreSession(std::int64_t lifetimeMs, std::optional<std::string> refreshToken = std::nullopt) {
        // The second argument is the MD5 of "device-1" followed directly by "srv-auth". Its first
        // part has to stay equal to the device id set in the constructor.
        SessionData session = SessionData::Create("u-1", TestSupport::FakeBackend::Md5Hex("device-1srv-auth"), false);
        session.accessToken = "stale-token";
        session.refreshToken = std::move(refreshToken);
        // The clock stands still at Now, so the lifetime does not shrink while a test runs. With
        // 60'000 the token expires at 1'767'225'660'000; with a negative value it has already
        // expired, without any waiting.
        session.accessTokenExpireData = Now + lifetimeMs;
        sessions->SetCachedData(session);
    }
    // Reads the file itself and not the provider, so it shows what has reached the disk, whatever
    // is cached in memory.
    std::string StoredFileText() const { return Kelmora::Common::Storage::LengthPrefixedFile::Read(storage->File()); }
    // Counts lines, not occurrences: a line that holds `part` twice counts once. An empty `part`
    // matches every line of the given type.
    int CountLines(Engine::LogType type, const std::string& part) const {
        int count = 0;
        for (const auto& [lineType, text] : log->lines)
            count += lineType == type && text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    // Members are built in the order of declaration, so the capture is in place before the fake
    // backend starts and the settings are loaded.
    std::shared_ptr<TestSupport::LogCapture> log = TestSupport::LogCapture::Install();
    TestSupport::FakeBackend backend;
    std::shared_ptr<BackendApiSettings> settings = ShippedSettings();
    std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> clientSettings =
        std::make_shared<Kelmora::NetworkClient::NetworkClientSettings>();
    std::shared_ptr<NetworkClientTests::RecordingClientLogger> logger =
        std::make_shared<NetworkClientTests::RecordingClientLogger>();
    std::shared_ptr<Kelmora::Backend::Auth::BackendNetworkUtility> utility =
        std::make_shared<Kelmora::Backend::Auth::BackendNetworkUtility>();
    // Build assigns everything from here to sessionApi anew. A pointer copied out before a second
    // Build still refers to the old graph.
    std::shared_ptr<Kelmora::Backend::Session::SessionDataProvider::Storage> storage;
    std::shared_ptr<Kelmora::Backend::Session::SessionDataProvider> sessions;
    std::shared_ptr<Kelmora::NetworkClient::NetworkClient> plainClient;
    std::shared_ptr<Kelmora::NetworkClient::NetworkClient> authClient;
    std::shared_ptr<Kelmora::Backend::Auth::AuthorizationApi> authorizationApi;
    std::shared_ptr<Kelmora::Backend::Auth::OAuthDelegate> oauth;
    std::shared_ptr<Kelmora::Backend::User::UserIdProvider> userIds;
    std::shared_ptr<Kelmora::Backend::Session::BackendSessionApi> sessionApi;

private:
    // JSON, string payload, offline and retry around `inner`.
    std::shared_ptr<Kelmora::NetworkClient::MessageHandlers::IMessageHandler> Outer(
        std::shared_ptr<Kelmora::NetworkClient::MessageHandlers::IMessageHandler> inner,
        std::shared_ptr<Kelmora::NetworkClient::IJsonConverter> converter) {
        using namespace Kelmora::NetworkClient::MessageHandlers;
        inner = std::make_shared<RetryHandler>(inner, logger, nullptr);
        // Offline wraps retry, so it sees a request once, before the first attempt, and not once
        // per attempt.
        inner = std::make_shared<Kelmora::Backend::Offline::OfflineMessageHandler>(inner, settings);
        inner = std::make_shared<StringPayloadHandler>(inner);
        return std::make_shared<JsonSerializeHandler>(inner, converter);
    }
    std::shared_ptr<Kelmora::NetworkClient::NetworkClient> Client(
        std::shared_ptr<Kelmora::NetworkClient::MessageHandlers::IMessageHandler> chain) {
        // Both clients get the same clientSettings object, which the log handlers share too.
        return std::make_shared<Kelmora::NetworkClient::NetworkClient>(
            std::make_shared<Kelmora::NetworkClient::RequestBuilder::Factory>(chain, clientSettings));
    }
};

} // namespace BackendTests

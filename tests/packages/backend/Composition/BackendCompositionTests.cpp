/*
 * Checks the container that the installers put together: which types it exposes, and how clients,
 * pings, analytics and config requests behave over it. A test usually adjusts settings and scripts
 * replies, calls Build, resolves services by their interfaces, and then reads the outcome from the
 * requests the fake recorded or from the logger's lines. Where a request needs a bearer token, the
 * session is started first through IBackendSessionApi. Offline tests skip the server altogether.
 */
#include "engine/core/Time.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/backend/Runtime/Auth/IAuthorizationApi.h"
#include "packages/backend/Runtime/ConfigDelivery/IBackendConfigDeliveryApi.h"
#include "packages/backend/Runtime/Control/IBackendApiControl.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"
#include "packages/backend/Runtime/Session/ISessionDataProvider.h"
#include "packages/backend/Runtime/State/IBackendStateApi.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"
#include "packages/ping-service/IPingService.h"
#include "tests/packages/backend/Composition/CompositionTest.h"

#include <gtest/gtest.h>

using namespace CompositionTests;
using namespace Kelmora;

namespace {

// Gives an address on which nothing listens any more. The returned string is made before the local
// server is destroyed, so it names a port that was in use a moment ago, and connecting to it
// fails.
std::string ClosedBase() {
    TestSupport::LoopbackServer gone;
    return gone.BaseUrl();
}

} // namespace

TEST_F(CompositionTest, TheMainClientIsThePingClientAndTheBackendClientsStayInside) {
    Build();
    backend.AddRoute("POST", "/probe", [](const TestSupport::RecordedRequest&) { return TestSupport::FakeBackend::Json(""); });
    auto client = Resolve<NetworkClient::INetworkClient>();
    Await(client->Post(backend.BaseUrl() + "/probe", NetworkClient::RequestPayload(Engine::Json{{"a", 1}})).ExecuteAsync({}));
    // The ping converter writes no body; the backend converter would have sent {"a":1}.
    ASSERT_EQ(backend.RequestsTo("/probe").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/probe")[0].body, "");
    // The handler chain, the authorization API and the session data must not be reachable from the
    // main container, while the control and state APIs below must be.
    EXPECT_FALSE(container->HasBinding<NetworkClient::MessageHandlers::IMessageHandler>());
    EXPECT_FALSE(container->HasBinding<Backend::Auth::IAuthorizationApi>());
    EXPECT_FALSE(container->HasBinding<Backend::Session::ISessionDataProvider>());
    EXPECT_NE(Resolve<Backend::Control::IBackendApiControl>(), nullptr);
    EXPECT_NE(Resolve<Backend::State::IBackendStateApi>(), nullptr);
}

TEST_F(CompositionTest, TheBackendAloneExportsNoClient) {
    // Build is not used here, because it also binds the ping client's exports and both checks
    // below would then find a binding.
    container->Bind<Logger::IClientLogger>().FromInstance(logger);
    container->Install<Backend::BackendInstaller>(settings,
                                                   std::shared_ptr<NetworkClient::INetworkClientSettings>(clientSettings));
    EXPECT_FALSE(container->HasBinding<NetworkClient::INetworkClient>());
    EXPECT_FALSE(container->HasBinding<NetworkClient::Connections::IConnectionEvents>());
}

TEST_F(CompositionTest, ASceneUserIdProviderIsKeptAndReceivesTheId) {
    settings->loadingMode = BackendTests::LoadingMode::Offline;
    auto own = std::make_shared<Backend::User::UserIdProvider>();
    // The scene's binding is made before BackendInstaller runs. The pointer comparison below shows
    // that the installer kept it, and the id shows that the offline session start wrote into this
    // very object.
    Build([&](Engine::DI::DiContainer& scene) { scene.Bind<Backend::User::IUserIdProvider>().FromInstance(own); });
    EXPECT_TRUE(Await(Resolve<Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));
    EXPECT_EQ(Resolve<Backend::User::IUserIdProvider>(), own);
    EXPECT_EQ(own->UserId(), "offlineUser");
}

TEST_F(CompositionTest, OfflinePingsGoEveryTenSecondsOfRealTimeWhileGameTimeIsStopped) {
    settings->loadingMode = BackendTests::LoadingMode::Offline;
    Build();
    // With a time scale of zero, a timer that counted game time would stop after the first ping.
    Engine::Time::SetTimeScale(0.0f);
    Resolve<PingService::IPingService>()->RunAutoPing();
    // Steps of 0.5 s are exact in binary, so real time reaches 10.0 and 20.0 exactly and the times
    // can be compared with ==. Stopping at 21 s leaves the third ping time to finish, while the
    // fourth would be due only at 30 s.
    while (Engine::Time::realtimeSinceStartup() < 21.0)
        runtime->RunFrames(1, 0.5);
    EXPECT_EQ(logger->TimesOf("[LOG] Отправка ping"), (std::vector<double>{0.0, 10.0, 20.0}));
    EXPECT_EQ(logger->TimesOf("[LOG] Ping успешно отправлен").size(), 3u);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(CompositionTest, AnalyticsTicksThroughTheNestedKernels) {
    settings->loadingMode = BackendTests::LoadingMode::Offline;
    Build();
    auto analytics = Resolve<Analytics::IAnalyticsService>();
    Await(analytics->Initialize("offlineUser", {}));
    // Await advances time by 0 s per frame by default, so this single frame is all the game time
    // there is: 0.0167 s is 16.7 ms, kept as 16 whole milliseconds.
    runtime->RunFrames(1, 0.0167);
    auto* service = dynamic_cast<Analytics::AnalyticsService*>(analytics.get());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Profile()->aggregatedGameTime, 16);
    EXPECT_EQ(service->Profile()->sessionCount, 1);
}

TEST_F(CompositionTest, AnAnalyticsPostsLostConnectionRaisesNoEventInTheMainContainer) {
    clientSettings->retrySettings = {1, 1};
    backend.AddResource("POST", "/analytics/profile/u-1");
    // The final `true` makes the server hold this reply until ReleaseHeld, which gives the test a
    // moment to change the address while the request is under way.
    backend.ScriptNext("/analytics/profile/u-1", TestSupport::ScriptedReply{200, "", "text/plain", {}, true});
    Build();
    // Declared before the subscriptions, whose callbacks refer to it, so it outlives them.
    int mainEvents = 0;
    auto events = Resolve<NetworkClient::Connections::IConnectionEvents>();
    auto lost = events->OnTrackUnstableConnection().Subscribe([&] { ++mainEvents; });
    auto restored = events->OnConnectionFullyRestored().Subscribe([&] { ++mainEvents; });
    ASSERT_TRUE(Await(Resolve<Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));

    auto analytics = Resolve<Analytics::IAnalyticsService>();
    // Started and not awaited: the reply is held, so Await would run frames for a task that cannot
    // end yet.
    auto initialize = Engine::Start(analytics->Initialize("u-1", {}));
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return backend.Server().HeldCount() == 1; }));
    // The order matters. The first request has already reached the fake and will get its reply,
    // while requests made after the release go to the closed address. This works because the
    // services share this settings object and read the address for each request.
    settings->developUrl = ClosedBase() + "/{0}";
    backend.Server().ReleaseHeld();
    // The first wait shows that a request failed without any HTTP status; the second waits until
    // at least two such errors have been logged.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return CountLines("[LOG] Error HttpCode 0 sending request to") > 0; }, 0.1));
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return CountLines("Request Http Error code 0") >= 2; }, 0.1));
    EXPECT_TRUE(initialize.IsCompletedSuccessfully());
    // The main container's events come from the ping client's child container. A count above zero
    // would mean that analytics' failures reach that chain as well.
    EXPECT_EQ(mainEvents, 0);
    // Cancels the session token and runs two more frames, so that work still waiting on it can end
    // before the fixture is torn down.
    session.Cancel();
    runtime->RunFrames(2, 0.1);
}

TEST_F(CompositionTest, AtVerboseOnlyThePlainChainLogsContentEncoding) {
    clientSettings->logLevel = NetworkClient::LogLevel::Verbose;
    backend.AddRoute("POST", "/probe", [](const TestSupport::RecordedRequest&) { return TestSupport::FakeBackend::Json(""); });
    backend.AddResource("PUT", "/state/state/u-1",
                        [](const TestSupport::RecordedRequest&) { return TestSupport::FakeBackend::Json(""); });
    Build();
    ASSERT_TRUE(Await(Resolve<Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));
    Await(Resolve<NetworkClient::INetworkClient>()->Post(backend.BaseUrl() + "/probe", std::string("x")).EnableCompression().ExecuteAsync({}));
    auto saved = Resolve<Backend::State::IBackendStateApi>()->SaveState("state", {});
    Await(saved->CompleteTask());
    EXPECT_EQ(saved->GetStatus(), NetworkClient::Status::Complete);
    saved->Dispose();

    std::string plainRequest;
    std::string authRequest;
    // If several lines match, the last one is kept; if none does, the string stays empty.
    for (const std::string& line : logger->lines) {
        if (line.find("POST request to " + backend.BaseUrl() + "/probe") != std::string::npos)
            plainRequest = line;
        if (line.find("PUT request to ") != std::string::npos)
            authRequest = line;
    }
    EXPECT_NE(plainRequest.find("Content-Encoding: gzip"), std::string::npos) << plainRequest;
    // The next check looks for something absent and would pass on an empty string, so the line
    // must first be shown to exist.
    ASSERT_FALSE(authRequest.empty());
    EXPECT_EQ(authRequest.find("Content-Encoding"), std::string::npos) << authRequest;
    EXPECT_NE(authRequest.find("<compressed>"), std::string::npos);
    ASSERT_EQ(backend.RequestsTo("/state/state/u-1").size(), 1u);
    // The header missing from the log was still sent: on this chain compression takes place after
    // logging.
    EXPECT_EQ(backend.RequestsTo("/state/state/u-1")[0].Header("Content-Encoding"), "gzip");
}

TEST_F(CompositionTest, FetchConfigIsABearerGetOfVersionAndUserWithoutGzip) {
    backend.AddResource("GET", "/config/version/1.2/u-1", [](const TestSupport::RecordedRequest&) {
        return TestSupport::FakeBackend::Json("{\"configHash\":\"h-7\",\"settings\":{\"speed\":\"2\",\"mode\":\"fast\"}}");
    });
    Build();
    ASSERT_TRUE(Await(Resolve<Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));
    const auto config = Await(Resolve<Backend::ConfigDelivery::IBackendConfigDeliveryApi>()->FetchConfig("1.2", "u-1", {}));
    EXPECT_EQ(config.configHash, "h-7");
    // The map is ordered by key, so the order of the settings in the reply has no effect.
    EXPECT_EQ(config.settings, (std::map<std::string, std::string>{{"mode", "fast"}, {"speed", "2"}}));
    const auto requests = backend.RequestsTo("/config/version/1.2/u-1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // Compared with the token the fake issued last, so an older token would fail here.
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + backend.LastAccessToken());
    // Any Accept-Encoding other than gzip is accepted, or none, whereas Content-Encoding must not
    // be present at all.
    EXPECT_NE(requests[0].Header("Accept-Encoding"), "gzip");
    EXPECT_FALSE(requests[0].HasHeader("Content-Encoding"));
}

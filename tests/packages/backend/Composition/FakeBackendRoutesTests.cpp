/*
 * Drives an in-process HTTP backend through the real ping, session and analytics services, and
 * checks both what the callers get and what the server recorded. Tests that need services call
 * Build first and then resolve them; the URL test reads just the settings. A call is either
 * awaited to its end or started as a handle, and in the second case the test pumps runtime frames
 * until a condition holds. Holding a path, releasing it and destroying the server are tested with
 * such pending handles, because the test has to act while a request is still open.
 */
#include "engine/core/ExceptionAs.h"
#include "engine/web/WebRequestException.h"
#include "packages/analytics/IAnalyticsService.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"
#include "packages/ping-service/IPingService.h"
#include "tests/packages/backend/Composition/CompositionTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The fake backend's status, profile and events routes and its held replies, met by the real ping
// service and analytics sender over the shipped settings.

using namespace CompositionTests;
using namespace Kelmora;
using TestSupport::FakeBackend;

namespace {

class FakeBackendRoutesTest : public CompositionTest {
protected:
    // Returns with the ping still running, so a test can inspect or release the held request; Ping
    // below waits for the answer instead.
    Engine::TaskHandle<bool> StartPing() {
        return Engine::Start(Resolve<PingService::IPingService>()->Ping({}));
    }
    bool Ping() { return Await(Resolve<PingService::IPingService>()->Ping({})); }
    // The session comes first and analytics second, with the user id that the server's
    // registration gives. ASSERT_TRUE needs a void function and leaves just this helper when it
    // fails; the calling test then continues with its next statement.
    void StartSessionAndAnalytics() {
        ASSERT_TRUE(Await(Resolve<Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));
        Await(Resolve<Analytics::IAnalyticsService>()->Initialize("u-1", {}));
    }
    // The cancel has to come before the frames: the two frames then give work that reacts to the
    // cancellation a chance to finish while the runtime still exists.
    void TearDown() override {
        session.Cancel();
        runtime->RunFrames(2, 0.1);
    }
};

} // namespace

TEST_F(FakeBackendRoutesTest, TheRoutesArePathsOfTheShippedSettings) {
    // No Build here: the settings and the server's base URL are available without the composed
    // services.
    EXPECT_EQ(settings->GetStatusUrl(), backend.BaseUrl() + FakeBackend::StatusPath);
    EXPECT_EQ(settings->GetProfileUrl("u-1"), backend.BaseUrl() + FakeBackend::ProfilePath + "/u-1");
    EXPECT_EQ(settings->GetEventUrl(), backend.BaseUrl() + FakeBackend::EventsPath);
}

TEST_F(FakeBackendRoutesTest, TheStatusRouteAnswers200UntilToldOtherwise) {
    Build();
    EXPECT_TRUE(Ping());
    backend.SetStatus(503);
    // A 503 comes back as false and not as an exception, so Ping needs no try block.
    EXPECT_FALSE(Ping());
    backend.SetStatus(200);
    EXPECT_TRUE(Ping());
    const auto pings = backend.RequestsTo(FakeBackend::StatusPath);
    // Three calls, three recorded requests: the ping refused with 503 was recorded too and was not
    // sent again.
    ASSERT_EQ(pings.size(), 3u);
    EXPECT_EQ(pings[0].method, "GET");
}

TEST_F(FakeBackendRoutesTest, TheProfileAndTheEventsOfAnAnalyticsSessionAreRecorded) {
    Build();
    StartSessionAndAnalytics();
    // Events arrive as frames pass, so the runtime is stepped by 0.1 until two are in. The wait
    // accepts two or more; the comparison of names after it demands exactly these two, in this
    // order.
    ASSERT_TRUE(TestSupport::RunFramesUntil(
        *runtime, [&] { return backend.Events().size() >= 2; }, 0.1));
    EXPECT_EQ(backend.EventNames(), (std::vector<std::string>{"Game Open", "Playtime"}));
    EXPECT_EQ(backend.Events()[0]["user_id"], "u-1");

    // An ASSERT, because the next line indexes the list and would read past its end if no profile
    // had come.
    ASSERT_EQ(backend.Profiles().size(), 1u);
    const FakeBackend::ProfileRequest first = backend.Profiles()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.userId, "u-1");
    EXPECT_TRUE(first.body.contains("info")) << first.body.dump();

    // A later session sends the profile as an update.
    Await(Resolve<Analytics::IAnalyticsService>()->Initialize("u-1", {}));
    // The list keeps the first profile request, so the update is entry 1 and the count goes from 1
    // to 2.
    ASSERT_EQ(backend.Profiles().size(), 2u);
    EXPECT_EQ(backend.Profiles()[1].method, "PUT");
    EXPECT_EQ(backend.Profiles()[1].userId, "u-1");
}

TEST_F(FakeBackendRoutesTest, ProfileAndEventsWantABearerTokenAndTheirOwnShapes) {
    Build();
    StartSessionAndAnalytics();
    ASSERT_TRUE(TestSupport::RunFramesUntil(
        *runtime, [&] { return backend.Events().size() >= 2; }, 0.1));
    // Counts taken before the bad requests; comparing with them at the end shows that refused
    // requests are not recorded as profiles or events.
    const std::size_t profiles = backend.Profiles().size();
    const std::size_t events = backend.Events().size();
    // The ping client sends no body: with a live token the body has the wrong shape.
    auto plain = Resolve<NetworkClient::INetworkClient>();
    // Sends an empty JSON object and turns the outcome into a status code: the code held by a
    // WebRequestException, or 200 when the task ended without one.
    auto code = [&](const std::string& method, const std::string& url, bool withToken) -> std::int64_t {
        NetworkClient::RequestBuilder request =
            method == "PUT" ? plain->Put(url, NetworkClient::RequestPayload(Engine::Json::object()))
                            : plain->Post(url, NetworkClient::RequestPayload(Engine::Json::object()));
        if (withToken)
            request.WithHeader("Authorization", "Bearer " + backend.LastAccessToken());
        auto sent = Engine::Start(request.ExecuteAsync({}));
        // The exception may be read once the task has completed, so frames run until then.
        EXPECT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return sent.IsCompleted(); }));
        const auto* failure = Engine::ExceptionAs<Engine::Web::WebRequestException>(sent.Exception());
        return failure == nullptr ? 200 : failure->ResponseCode();
    };
    // Both calls for a route send the same body, so the token alone makes the difference: without
    // it the answer is 401, with it the check of the body is reached and gives 400.
    for (const auto& [method, url] :
         std::vector<std::pair<std::string, std::string>>{{"POST", settings->GetProfileUrl("u-1")},
                                                          {"PUT", settings->GetProfileUrl("u-1")},
                                                          {"POST", settings->GetEventUrl()}}) {
        SCOPED_TRACE(method + " " + url);
        EXPECT_EQ(code(method, url, false), 401);
        EXPECT_EQ(code(method, url, true), 400);
    }
    EXPECT_EQ(backend.Profiles().size(), profiles);
    EXPECT_EQ(backend.Events().size(), events);
}

TEST_F(FakeBackendRoutesTest, AHeldPathWaitsUntilReleasedAndOthersGoOn) {
    Build();
    // The hold is set before the ping starts, otherwise the server could answer at once. Waiting
    // for a held count of 1 proves that the request has reached the server and is not merely
    // queued in the client.
    backend.Hold(FakeBackend::StatusPath);
    auto ping = StartPing();
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime,
                                            [&] { return backend.HeldCount(FakeBackend::StatusPath) == 1; }));
    // The registration is not held, and is answered while the ping waits.
    ASSERT_TRUE(Await(Resolve<Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));
    EXPECT_FALSE(ping.IsCompleted());
    EXPECT_EQ(backend.HeldCount(FakeBackend::RegistrationPath), 0);

    // Without a reply argument the held request gets the route's usual answer, which is why the
    // ping result is true.
    backend.Release(FakeBackend::StatusPath);
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return ping.IsCompleted(); }));
    EXPECT_TRUE(ping.Result());
    EXPECT_EQ(backend.HeldCount(FakeBackend::StatusPath), 0);
    // Released: the path is no longer held.
    EXPECT_TRUE(Ping());
}

TEST_F(FakeBackendRoutesTest, AReleaseCanGiveTheHeldRequestsAReplyOfItsOwn) {
    Build();
    backend.Hold(FakeBackend::StatusPath);
    auto first = StartPing();
    auto second = StartPing();
    // Both pings must be held before the release; one that arrived later would get the normal 200
    // and not the 503.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime,
                                            [&] { return backend.HeldCount(FakeBackend::StatusPath) == 2; }));
    backend.Release(FakeBackend::StatusPath, FakeBackend::Json(R"({"error":"down"})", 503));
    ASSERT_TRUE(
        TestSupport::RunFramesUntil(*runtime, [&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    // The 503 was given to the two waiting requests alone: the path is open again and answers with
    // its normal status.
    EXPECT_TRUE(Ping());
}

TEST_F(FakeBackendRoutesTest, DestroyingTheBackendLetsAHeldRequestGo) {
    Build();
    // An optional lets the test destroy this second server at a chosen moment, while the runtime
    // and the client stay alive.
    std::optional<FakeBackend> other;
    other.emplace();
    other->Hold("/slow");
    // Copied out while the server exists, because the object is gone after the reset.
    const std::string url = other->BaseUrl() + "/slow";
    auto plain = Resolve<NetworkClient::INetworkClient>();
    auto sent = Engine::Start(plain->Get(url).ExecuteAsync({}));
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return other->HeldCount("/slow") == 1; }));
    other.reset(); // returns: the held server thread was let go
    // Checks that the client's request ends, whether with a reply or a failure; the outcome itself
    // is left open.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return sent.IsCompleted(); }));
}

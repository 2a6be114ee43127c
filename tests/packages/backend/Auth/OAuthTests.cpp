/*
 * Checks how the authenticated client gets, renews and sends its access token against a fake
 * backend. Before a request that needs a token is sent, the time left on the stored token is
 * compared with a threshold. A token that is too old is renewed by refresh or by a full
 * authorisation, and a 401 from the resource leads to a renewal and another send. Only one renewal
 * may run at a time, and the tests check that this guard is released after success and after
 * failure. Request counts at the backend, the saved session and the log show which path was taken.
 */
#include "engine/core/ExceptionAs.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"
#include "tests/packages/backend/BackendTest.h"

#include <gtest/gtest.h>

using BackendTests::BackendTest;
using BackendTests::Now;
using TestSupport::FakeBackend;

namespace {

constexpr const char* ProfilePath = "/analytics/profile";
// This route answers whatever token it gets, so a test can look at the header that was sent
// without a rejection setting off a renewal.
constexpr const char* Open = "/open";

class OAuthTest : public BackendTest {
protected:
    OAuthTest() {
        backend.AddResource("POST", ProfilePath);
        backend.AddRoute("POST", Open, [](const TestSupport::RecordedRequest&) { return FakeBackend::Json("{}"); });
        // The save event is reached through a static call and the handler captures this fixture,
        // so the subscription is kept in a member alongside the counter it updates.
        saved = Kelmora::Backend::Session::SessionDataProvider::Storage::OnDataSaved().Subscribe(
            [this](const Kelmora::Backend::Session::SessionData&) { ++writes; });
    }

    // Counts requests to both token endpoints, including rejected ones. A refused refresh followed
    // by a full authorisation therefore counts as two.
    std::size_t Renewals() const {
        return backend.RequestsTo(FakeBackend::AuthorizationPath).size() + backend.RequestsTo(FakeBackend::RefreshPath).size();
    }
    // The returned pointer leads into the exception object. Keeping the exception_ptr in failures
    // keeps that object alive, even when the caller passes a temporary as in
    // WebFailure(Failure(...)). The result is null for another exception type.
    const Engine::Web::WebRequestException* WebFailure(const std::exception_ptr& failure) {
        failures.push_back(failure);
        return Engine::ExceptionAs<Engine::Web::WebRequestException>(failure);
    }

    int writes = 0;
    Engine::EventSubscription saved;
    std::vector<std::exception_ptr> failures;
};

} // namespace

TEST_F(OAuthTest, AStoredTokenIsSentOnlyWhileMoreThanTheThresholdIsLeft) {
    struct Case {
        std::int64_t leftMs;
        bool renews;
    };
    // The threshold is 2000 ms and counts as too little: 2000 left renews, 2001 is still sent. A
    // negative value is a token that has already expired.
    for (const Case c : {Case{2000, true}, Case{2001, false}, Case{-5000, true}}) {
        Build();
        StoreSession(c.leftMs);
        // The backend remembers requests from earlier rounds, so each round looks at the
        // difference and at the last request only.
        const std::size_t renewals = Renewals();
        Await(authClient->Post(backend.BaseUrl() + Open, Engine::Json::object()).RequireAuthentication().ExecuteAsync({}));
        const std::string header = backend.RequestsTo(Open).back().Header("Authorization");
        EXPECT_EQ(Renewals() - renewals, c.renews ? 1u : 0u) << c.leftMs;
        EXPECT_EQ(header, c.renews ? "Bearer " + backend.LastAccessToken() : "Bearer stale-token") << c.leftMs;
    }
}

TEST_F(OAuthTest, TheFirstAuthenticatedRequestAuthorisesOnceWritesOnceAndSendsTheNewToken) {
    ASSERT_TRUE(StartSession());
    // Reset after the session has started, so that only saves caused by the request are counted.
    writes = 0;
    Await(Resource(ProfilePath));
    EXPECT_EQ(backend.RequestsTo(FakeBackend::AuthorizationPath).size(), 1u);
    EXPECT_TRUE(backend.RequestsTo(FakeBackend::RefreshPath).empty()) << "no refresh token is stored yet";
    EXPECT_EQ(writes, 1);
    const auto sent = backend.RequestsTo(ProfilePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer " + backend.LastAccessToken());
    const auto authorization = Engine::Json::parse(backend.RequestsTo(FakeBackend::AuthorizationPath)[0].body);
    // The auth value is the MD5 token that BackendNetworkUtilityTests expects for device-1 and
    // srv-auth. Comparing parsed JSON makes the order of the keys irrelevant.
    EXPECT_EQ(authorization, Engine::Json::parse(R"({"user":"u-1","auth":"25f543b4792a30f73fcda36099a7ad59",)"
                                                 R"("profile":{"device_id":"device-1","platform":"android"}})"));
    const auto& session = *sessions->GetSessionData();
    EXPECT_EQ(session.accessToken, backend.LastAccessToken());
    // The lifetime is given in seconds and the session counts in milliseconds, so an hour adds
    // 3,600,000 to Now.
    EXPECT_EQ(session.ExpiresAt(), Now + 3600 * 1000);
    // The next request reuses the token.
    Await(Resource(ProfilePath));
    EXPECT_EQ(backend.RequestsTo(FakeBackend::AuthorizationPath).size(), 1u);
    EXPECT_EQ(writes, 1);
}

TEST_F(OAuthTest, ATokenNearItsEndIsRenewedByRefresh) {
    ASSERT_TRUE(StartSession());
    Await(Resource(ProfilePath));
    const std::string first = backend.LastAccessToken();
    // The token lives 3,600,000 ms and the clock moves 3,598,000, which leaves exactly the 2000 ms
    // that call for a renewal.
    Engine::UtcClock::Advance(3600 * 1000 - 2000);
    Await(Resource(ProfilePath));
    EXPECT_EQ(backend.RequestsTo(FakeBackend::RefreshPath).size(), 1u);
    // Still the one authorisation from the first request, so the second token came from the
    // refresh alone.
    EXPECT_EQ(backend.RequestsTo(FakeBackend::AuthorizationPath).size(), 1u);
    EXPECT_NE(backend.LastAccessToken(), first);
    EXPECT_EQ(backend.RequestsTo(ProfilePath).back().Header("Authorization"), "Bearer " + backend.LastAccessToken());
    EXPECT_TRUE(backend.RequestsTo(FakeBackend::RefreshPath)[0].body.find('.') != std::string::npos)
        << "the bare refresh token";
}

TEST_F(OAuthTest, ARejectedRefreshWarnsOnceAndFallsBackToAFullAuthorisation) {
    ASSERT_TRUE(StartSession());
    Await(Resource(ProfilePath));
    // The whole lifetime passes, so the next request must renew before it is sent.
    Engine::UtcClock::Advance(3600 * 1000);
    backend.FailNext(FakeBackend::RefreshPath, 401);
    writes = 0;
    Await(Resource(ProfilePath));
    EXPECT_EQ(CountLines(Engine::LogType::Warning, "refreshToken просрочен. Авторизация с нуля"), 1);
    // One authorisation from the first request and one as the fallback.
    EXPECT_EQ(backend.RequestsTo(FakeBackend::AuthorizationPath).size(), 2u);
    // The refused refresh saves nothing, so only the new tokens are written.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(backend.RequestsTo(ProfilePath).back().Header("Authorization"), "Bearer " + backend.LastAccessToken());
}

TEST_F(OAuthTest, AResourceRejectionClearsTheTokenRenewsAndSendsAgain) {
    // Ten minutes are left, so the stored token passes the time check and is sent. Only the
    // backend's 401 shows that it is no good.
    StoreSession(600'000, FakeBackend::MakeToken(FakeBackend::Issuer, "u-1", "unknown"));
    Await(Resource(ProfilePath));
    const auto sent = backend.RequestsTo(ProfilePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer stale-token");
    EXPECT_EQ(sent[1].Header("Authorization"), "Bearer " + backend.LastAccessToken());
    // The refresh token was not one the backend issued: refresh 401, then the full authorisation.
    EXPECT_EQ(backend.RequestsTo(FakeBackend::RefreshPath).size(), 1u);
    EXPECT_EQ(backend.RequestsTo(FakeBackend::AuthorizationPath).size(), 1u);
}

TEST_F(OAuthTest, AnUnauthenticatedRequestGetsNoHeaderAndNoRenewal) {
    Await(authClient->Post(backend.BaseUrl() + Open, Engine::Json::object()).ExecuteAsync({}));
    const auto sent = backend.RequestsTo(Open);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].HasHeader("Authorization"));
    EXPECT_EQ(Renewals(), 0u);
}

TEST_F(OAuthTest, AServerClockAheadShowsAsANegativeOffset) {
    // The server runs 60 seconds ahead of the local clock.
    backend.SetServerTime(Now / 1000 + 60);
    // No time left forces a renewal, and its answer carries the server time that the offset is
    // worked out from.
    StoreSession(0);
    Await(Resource(ProfilePath));
    const auto& session = *sessions->GetSessionData();
    // The offset is local time minus server time, so 60 seconds ahead gives -60,000. The stored
    // expiry stays in server time, and adding the offset turns it into local time: Now + 3,660,000
    // - 60,000 is Now + 3,600,000.
    EXPECT_EQ(session.timeOffset, -60'000);
    EXPECT_EQ(session.accessTokenExpireData, (Now / 1000 + 60 + 3600) * 1000);
    EXPECT_EQ(session.ExpiresAt(), Now + 3600 * 1000);
}

TEST_F(OAuthTest, ASecondRenewalStartedBySimultaneousRejectionsFailsItsRequest) {
    StoreSession(600'000);
    // One rejection for each of the two requests, so both come back with a 401 and both want to
    // renew.
    backend.FailNext(ProfilePath, 401, 2);
    TestSupport::ScriptedReply held = FakeBackend::Json(
        R"({"token_type":"bearer","access_token":"held","refresh_token":"held-refresh","expires_in":1,"issued_at":0})");
    // The held reply keeps the first renewal open, so the second request tries to start its own
    // while the guard is taken.
    held.hold = true;
    backend.ScriptNext(FakeBackend::AuthorizationPath, held);
    auto first = Engine::Start(Resource(ProfilePath));
    auto second = Engine::Start(Resource(ProfilePath));
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] {
        return (first.IsCompleted() || second.IsCompleted()) && backend.Server().HeldCount() == 1;
    }));
    // Either request may be the one that gets the guard, so the roles are read from which one has
    // ended.
    auto& failed = first.IsCompleted() ? first : second;
    auto& waiting = first.IsCompleted() ? second : first;
    ASSERT_TRUE(failed.IsFaulted());
    const auto* error = Engine::ExceptionAs<Engine::InvalidOperationException>(failed.Exception());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message().rfind("Попытка повторно зайти в секцию получения авторизационного токена.\nПопытка:URL: " +
                                         backend.BaseUrl() + ProfilePath,
                                     0),
              0u)
        << error->Message();
    // The message names both the request that tried and the one already renewing.
    EXPECT_NE(error->Message().find("\nОжидающий:URL: "), std::string::npos);
    // Released only after the failed request has been examined. The other request can then finish
    // its renewal.
    backend.Server().ReleaseHeld();
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return waiting.IsCompleted(); }));
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    // The call needs a task to fill in, but only the returned flag matters here.
    Engine::Task<void> pending;
    EXPECT_FALSE(sessions->IsPendingAuthorization(pending)) << "the guard is released";
}

TEST_F(OAuthTest, AResourceThatAlwaysRejectsGetsFourSendsAndThreeRenewalsThenThe401) {
    StoreSession(600'000);
    // A hundred rejections are more than the client will use up, so the resource rejects for the
    // whole test.
    backend.FailNext(ProfilePath, 401, 100);
    const std::exception_ptr failure = Failure(Resource(ProfilePath));
    const auto* web = WebFailure(failure);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ResponseCode(), 401);
    // The first send plus one after each of three renewals makes four. The fourth 401 isn't
    // followed by another renewal and goes to the caller.
    EXPECT_EQ(backend.RequestsTo(ProfilePath).size(), 4u);
    EXPECT_EQ(Renewals(), 3u);
}

TEST_F(OAuthTest, ARenewedTokenAlreadyWithinTheThresholdStopsAfterThreeRenewals) {
    // A lifetime of 2 seconds is exactly the 2000 ms threshold, so a new token is due for renewal
    // as soon as it arrives. Without a limit the client would renew forever.
    backend.SetTokenLifetime(2);
    StoreSession(0);
    const std::exception_ptr failure = Failure(Resource(ProfilePath));
    const auto* error = Engine::ExceptionAs<Engine::InvalidOperationException>(failure);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->Message().find("after 3 renewals"), std::string::npos) << error->Message();
    EXPECT_EQ(Renewals(), 3u);
    // No token ever passed the time check, so the resource wasn't contacted.
    EXPECT_TRUE(backend.RequestsTo(ProfilePath).empty());
}

TEST_F(OAuthTest, ARejectedFullAuthorisationRightAfterRegistrationNamesNoIssuerAndFailsWithThe401) {
    ASSERT_TRUE(StartSession());
    backend.FailNext(FakeBackend::AuthorizationPath, 401);
    const auto* web = WebFailure(Failure(Resource(ProfilePath)));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ResponseCode(), 401);
    // The expected text stops where an issuer would follow. No refresh token has been stored at
    // this point, so there is none to take an issuer from.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Не удалось получить новые токены. Проверь к какому серверу подключение! Токен от "));
    EXPECT_TRUE(backend.RequestsTo(ProfilePath).empty());
    Engine::Task<void> pending;
    // A failed renewal must also free the guard, or later requests would wait for a renewal that
    // has already ended.
    EXPECT_FALSE(sessions->IsPendingAuthorization(pending));
}

TEST_F(OAuthTest, ARejectedFullAuthorisationNamesTheStoredRefreshTokensIssuer) {
    ASSERT_TRUE(StartSession());
    // This request stores the refresh token whose issuer the error message names later.
    Await(Resource(ProfilePath));
    Engine::UtcClock::Advance(3600 * 1000);
    // Both steps are set to fail: the refresh gives the warning, and the authorisation after it
    // gives the error.
    backend.FailNext(FakeBackend::RefreshPath, 401);
    backend.FailNext(FakeBackend::AuthorizationPath, 401);
    EXPECT_NE(WebFailure(Failure(Resource(ProfilePath))), nullptr);
    EXPECT_EQ(CountLines(Engine::LogType::Warning, "refreshToken просрочен"), 1);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, std::string("Токен от ") + FakeBackend::Issuer));
}

TEST_F(OAuthTest, OtherFailuresPassUnchangedWithoutARenewal) {
    StoreSession(600'000);
    // Only a rejected token calls for a renewal. A 500 says nothing about the token, so it goes to
    // the caller as it is.
    backend.FailNext(ProfilePath, 500);
    const auto* web = WebFailure(Failure(Resource(ProfilePath)));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ResponseCode(), 500);
    EXPECT_EQ(Renewals(), 0u);
}

TEST_F(OAuthTest, RefreshingWithNoStoredSessionFailsAndReleasesTheGuard) {
    Kelmora::NetworkClient::RequestSettings requestSettings;
    requestSettings.method = "POST";
    auto context = Kelmora::NetworkClient::RequestContextBuilder(backend.BaseUrl() + ProfilePath, requestSettings, {})
                       .Complete();
    // RefreshToken is called directly, with no session stored beforehand. It has to be complete
    // without a frame being run, which shows that it fails before waiting for the network.
    auto handle = Engine::Start(oauth->RefreshToken(context));
    ASSERT_TRUE(handle.IsCompleted());
    EXPECT_NE(Engine::ExceptionAs<Engine::InvalidOperationException>(handle.Exception()), nullptr);
    Engine::Task<void> pending;
    EXPECT_FALSE(sessions->IsPendingAuthorization(pending));
    EXPECT_EQ(Renewals(), 0u);
    // The test made this context itself, outside a client request, so it also disposes it.
    context->Dispose();
}

TEST_F(OAuthTest, ARequestThatNeedsATokenDuringARenewalWaitsForItAndUsesTheNewToken) {
    // No time is left on the stored token, so both requests need a new one before they can be
    // sent.
    StoreSession(0);
    // The expires_in value is Now / 1000 + 3600, an hour past issued_at, so the renewed token is
    // well clear of the threshold.
    TestSupport::ScriptedReply held = FakeBackend::Json(
        Engine::Json{{"access_token", "renewed"}, {"refresh_token", "renewed-refresh"}, {"expires_in", Now / 1000 + 3600},
                     {"issued_at", Now / 1000}}
            .dump());
    held.hold = true;
    backend.ScriptNext(FakeBackend::AuthorizationPath, held);
    auto post = [this] {
        return authClient->Post(backend.BaseUrl() + Open, Engine::Json::object()).RequireAuthentication().ExecuteAsync({});
    };
    auto first = Engine::Start(post());
    // The second request starts only once the renewal is known to be in progress, which makes the
    // overlap certain.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return backend.Server().HeldCount() == 1; }));
    auto second = Engine::Start(post());
    // A few frames give the second request the chance to go ahead wrongly, so finding it
    // unfinished means something.
    Frames(3);
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(backend.RequestsTo(Open).empty());
    backend.Server().ReleaseHeld();
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The second request joined the running renewal and started none. This differs from two
    // requests rejected at the same time, where the later renewal throws.
    EXPECT_EQ(Renewals(), 1u);
    const auto sent = backend.RequestsTo(Open);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent)
        EXPECT_EQ(request.Header("Authorization"), "Bearer renewed");
}

/*
 * Runs the backend clients in Offline mode, where requests are answered from fixed texts and the
 * fake server must stay untouched. A request is matched on its URL path: registration,
 * authorization and refresh have replies of their own, and other paths get an empty one. The
 * checks on an empty request list prove that nothing went over the network, and one test switches
 * to Develop to show the same clients reaching the server. The remaining tests cover the reply
 * texts, the date arithmetic in them and the cutting of the path.
 */
#include "packages/backend/Runtime/Offline/OfflineMessageHandler.h"
#include "packages/backend/Runtime/Offline/OfflineResponses.h"
#include "tests/packages/backend/BackendTest.h"

#include <gtest/gtest.h>

using BackendTests::BackendTest;
using BackendTests::LoadingMode;
using Kelmora::Backend::Offline::OfflineMessageHandler;
using Quenfold::Backend::OfflineResponses;

namespace {

class OfflineTest : public BackendTest {
protected:
    // Puts the device identifier back to its default and keeps the other facts as they are. The
    // mode is set here so that it holds before a test sends its first request.
    OfflineTest() {
        Engine::ApplicationFacts facts = Engine::Application::facts();
        facts.deviceUniqueIdentifier = Engine::ApplicationFacts().deviceUniqueIdentifier;
        Engine::Application::SetFacts(facts);
        settings->loadingMode = LoadingMode::Offline;
    }
};

// Gives midnight UTC of the date as seconds since 1970; a time of day is added by the caller.
std::int64_t UnixSeconds(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return duration_cast<seconds>(sys_days{std::chrono::year{year} / month / day}.time_since_epoch()).count();
}

} // namespace

TEST_F(OfflineTest, TheFirstStartRegistersTheOfflineUserWithoutTheServer) {
    EXPECT_TRUE(StartSession());
    EXPECT_EQ(userIds->UserId(), "offlineUser");
    // The session does not keep the reply's "dummyLoginTicket" as it came; the stored token is a
    // different text.
    EXPECT_EQ(sessions->GetSessionData()->authToken, "2910d6fe80d50ce234e2197441b9a986");
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_TRUE(logger->lines.empty()) << "nothing reaches the log handler";
}

TEST_F(OfflineTest, TheFirstAuthenticatedRequestGetsAnEmptyReplyAndNoToken) {
    ASSERT_TRUE(StartSession());
    // The profile path has no reply text of its own, so even a request that requires
    // authentication succeeds with an empty string and leaves the session without an access token.
    const std::string reply = Await(authClient->Post(settings->GetProfileUrl("offlineUser"), Engine::Json::object())
                                        .RequireAuthentication()
                                        .ExecuteAsync<std::string>({}));
    EXPECT_EQ(reply, "");
    EXPECT_FALSE(sessions->GetSessionData()->HasAccessToken());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(OfflineTest, TheRefreshPathIsAnsweredWithTheRefreshReply) {
    // The refresh token passed in plays no part offline; whatever it is, the fixed reply comes
    // back.
    const auto reply = Await(authorizationApi->RefreshAccessRequest("any", {}));
    EXPECT_EQ(reply.accessToken, "placeholderGrantAB");
    EXPECT_EQ(reply.refreshToken, "standbyRenewVoucher");
    EXPECT_EQ(reply.tokenType, "bearer");
    EXPECT_EQ(reply.serverTimeInSeconds, 0);
    const auto authorization = Await(authorizationApi->AuthorizationRequest("u", "a", {}, {}));
    EXPECT_EQ(authorization.accessToken, "placeholderGrantAB");
    // Authorization runs for ten years and refresh for ten hours, so the first expiry must be the
    // later one.
    EXPECT_GT(authorization.accessTokenExpireDataInSeconds, reply.accessTokenExpireDataInSeconds);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(OfflineTest, ARequestIsMatchedOnItsPathAloneAndOtherPathsGetAnEmptyReply) {
    // The added query must not stop the match, because the path is compared without it.
    const Engine::Json registration =
        Await(plainClient->Post(settings->GetRegistrationUrl() + "?attempt=2", Engine::Json::object())
                  .ExecuteAsync<Engine::Json>({}));
    EXPECT_EQ(registration, Engine::Json::parse(OfflineResponses::RegistrationJson()));
    const Engine::Json ping = Await(plainClient->Get(settings->GetStatusUrl()).ExecuteAsync<Engine::Json>({}));
    // An empty reply read as JSON gives null and does not fail to parse.
    EXPECT_TRUE(ping.is_null());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(OfflineTest, OutsideOfflineModeRequestsPassOn) {
    // Changed after the clients were set up, and still obeyed: the mode is looked up when a
    // request is sent.
    settings->loadingMode = LoadingMode::Develop;
    EXPECT_TRUE(StartSession());
    EXPECT_EQ(backend.RequestsTo(TestSupport::FakeBackend::RegistrationPath).size(), 1u);
    EXPECT_EQ(userIds->UserId(), "u-1");
}

TEST(OfflineResponses, TheTextsHaveOneMemberPerLineWithCrLfAndFixedPlaceholders) {
    EXPECT_EQ(OfflineResponses::RegistrationJson(),
              "{\r\n\"user\": \"offlineUser\",\r\n\"auth\": \"dummyLoginTicket\"\r\n}");
    const std::string& authorization = OfflineResponses::AuthorizationJson();
    // rfind with position 0 tests for a prefix. The expiry number depends on the time, so the text
    // is compared in the pieces before and after it.
    EXPECT_EQ(authorization.rfind("{\r\n\"expires_in\": ", 0), 0u);
    EXPECT_NE(authorization.find(",\r\n\"token_type\": \"bearer\",\r\n\"access_token\": \"placeholderGrantAB\",\r\n"
                                 "\"refresh_token\": \"standbyRenewVoucher\"\r\n}"),
              std::string::npos);
    const std::string& refresh = OfflineResponses::RefreshTokenJson();
    EXPECT_EQ(refresh.rfind("{\r\n\"exist_permanent_profile\": true,\r\n\"expires_in\": ", 0), 0u);
    const Engine::Json parsed = Engine::Json::parse(refresh);
    // Ties the two replies to one moment: the refresh expiry minus ten hours gives the base
    // second, and ten years after that must be the authorization expiry. Reading the clock
    // separately for each text could make this fail by a second.
    EXPECT_EQ(Engine::Json::parse(authorization).at("expires_in").get<std::int64_t>(),
              OfflineResponses::TenYearsAfter(parsed.at("expires_in").get<std::int64_t>() - 10 * 3600));
    // With no issue time in the text, the parsed refresh reply reports a server time of 0.
    EXPECT_FALSE(parsed.contains("issued_at"));
    EXPECT_EQ(std::string("placeholderGrantAB").size(), 18u);
    EXPECT_EQ(std::string("standbyRenewVoucher").size(), 19u);
    EXPECT_EQ(std::string("dummyLoginTicket").size(), 16u);
}

TEST(OfflineResponses, TenYearsAreCalendarYears) {
    // 3723 seconds are 1:02:03, so the time of day has to survive. The span is 3652 days, with
    // leap days in 2028 and 2032; a fixed 3650 days would miss the date.
    EXPECT_EQ(OfflineResponses::TenYearsAfter(UnixSeconds(2026, 1, 1) + 3723), UnixSeconds(2036, 1, 1) + 3723);
    // 2034 has no 29 February, so the day is pulled back to the 28th and does not roll over into
    // March.
    EXPECT_EQ(OfflineResponses::TenYearsAfter(UnixSeconds(2024, 2, 29)), UnixSeconds(2034, 2, 28));
    EXPECT_EQ(OfflineResponses::TenHoursAfter(100), 100 + 36000);
}

TEST(OfflineMessageHandler, AbsolutePathIsThePartAfterTheHostWithoutQuery) {
    struct Case {
        const char* url;
        const char* path;
    };
    // A URL with nothing after the host gives "/", also when a query follows the host directly.
    // The port, the query and the fragment are cut away.
    const Case cases[] = {
        {"http://127.0.0.1/registration", "/registration"},
        {"http://127.0.0.1:8080/auth/refresh?x=1&y=2", "/auth/refresh"},
        {"http://127.0.0.1", "/"},
        {"http://127.0.0.1?x=1", "/"},
        {"https://host/a#frag", "/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfflineMessageHandler::AbsolutePath(c.url), c.path) << c.url;
}

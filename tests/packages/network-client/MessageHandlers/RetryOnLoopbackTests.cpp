/*
 * Drives the hand-built client chain against a loopback server through two connection failures: a
 * port nobody listens on, and a reply held back past its timeout. A test starts a request, runs
 * engine frames until it ends, and reads the WebRequestException from the handle. The first test
 * also counts log lines and tracker calls to see how often the request was sent.
 */
#include "engine/core/ExceptionAs.h"
#include "tests/packages/network-client/NetworkClientTest.h"

#include <gtest/gtest.h>

using Engine::Web::WebRequestException;
using Engine::Web::WebResult;
using NetworkClientTests::NetworkClientTest;

namespace {

// A URL on which nothing listens: a server's port, once that server has gone.
std::string ClosedUrl() {
    // The server is destroyed on return, after its port has gone into the URL.
    TestSupport::LoopbackServer gone;
    return gone.BaseUrl() + "/state";
}

} // namespace

TEST_F(NetworkClientTest, AClosedPortWithTheDefaultsIsSentFourTimesThenFailsToConnect) {
    const std::string url = ClosedUrl();
    auto handle = Engine::Start(client->Get(url).ExecuteAsync({}));
    // Frames of 0.1 s move the manual clock; with Finish's default of 0 it would stand still.
    ASSERT_TRUE(Finish(handle, 0.1));
    const auto* web = Engine::ExceptionAs<WebRequestException>(handle.Exception());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Result(), WebResult::ConnectionError);
    EXPECT_EQ(web->ResponseCode(), 0);
    EXPECT_EQ(web->Error(), "Cannot connect to destination host");
    // Three retries after the first try make four sends, with three waits between them.
    EXPECT_EQ(logger->CountStartingWith("[LOG] GET request to " + url), 4);
    EXPECT_EQ(logger->CountStartingWith("[LOG] Error HttpCode 0 sending request to " + url + ". Retry after "), 3);
    EXPECT_EQ(logger->CountStartingWith("[LOG] Request Http Error code 0: GET " + url +
                                        " Message:Cannot connect to destination host result:ConnectionError"),
              4);
    EXPECT_EQ(tracker->unstable.size(), 1u);
    EXPECT_EQ(tracker->restored.size(), 4u);
}

TEST_F(NetworkClientTest, AHeldReplyTimesOutAfterItsTimeoutOnTheEngineClock) {
    server.Script({200, "late", "text/plain", {}, true});
    auto handle = Engine::Start(client->Get(Url("/slow")).WithRetryPolicy({3, 0}).ExecuteAsync<std::string>({}));
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return server.HeldCount() == 1; }));
    // Five frames of 0.5 s give 2.5 s, still short of the 3 s timeout; the sixth reaches 3.0 s and
    // ends the request.
    runtime->RunFrames(5, 0.5);
    EXPECT_FALSE(handle.IsCompleted());
    runtime->RunFrames(1, 0.5);
    ASSERT_TRUE(handle.IsCompleted());
    const auto* web = Engine::ExceptionAs<WebRequestException>(handle.Exception());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Result(), WebResult::ConnectionError);
    EXPECT_EQ(web->Error(), "Request timeout");
    EXPECT_EQ(web->ResponseCode(), 0);
}

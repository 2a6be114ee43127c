/*
 * Checks the single ping and the automatic ping loop: their timing, their log lines and the ways
 * in which they end. Timing tests use the immediate reply, so that the recorded times depend on
 * the manual clock alone, while tests about status codes, refused connections and cancellation go
 * through the loopback server. Failures are followed through three channels: the client log, the
 * count in the error handler and the list of unobserved exceptions.
 */
#include "engine/core/Debug.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskHandle.h"
#include "tests/packages/ping-service/PingServiceTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace PingTests;

namespace {

// A URL on which nothing listens: a server's port, once that server has gone.
std::string ClosedUrl() {
    TestSupport::LoopbackServer gone;
    // The string is built before the local server is destroyed, so the address can still be asked
    // for here.
    return gone.BaseUrl() + "/status";
}

} // namespace

TEST_F(PingServiceTest, PingsGoEveryTenSecondsOfRealTimeWhileGameTimeIsStopped) {
    // With scaled time frozen, a wait measured in game time would never end, and the log would
    // show the ping at 0 alone.
    Engine::Time::SetTimeScale(0.0f);
    auto service = Service();
    service->RunAutoPing();
    RunUntilRealtime(25.0);
    // The fourth ping would be due at 30, after the run has ended at 25.
    EXPECT_EQ(logger->TimesOf(Sending), (std::vector<double>{0.0, 10.0, 20.0}));
    EXPECT_EQ(logger->TimesOf(Sent).size(), 3u);
    EXPECT_EQ(immediate->urls, std::vector<std::string>(3, settings->url));
    EXPECT_EQ(errorHandler->handled, 0);
}

TEST_F(PingServiceTest, APingOnLoopbackIsABodylessGetAndSucceedsBelow400) {
    // A 204 shows that success is not tied to status 200.
    server.Script({204, "", "", {}});
    auto service = Service(Innermost::Loopback);
    auto handle = Engine::Start(service->Ping({}));
    ASSERT_TRUE(RunUntil([&] { return handle.IsCompleted(); }));
    EXPECT_TRUE(handle.Result());
    EXPECT_EQ(logger->lines, (std::vector<std::string>{Sending, Sent}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/status");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
    EXPECT_FALSE(requests[0].HasHeader("Content-Encoding"));
}

TEST_F(PingServiceTest, LosingFocusDuringTheWaitStopsPingingQuietlyUntilFocusReturns) {
    auto service = Service();
    service->RunAutoPing();
    RunUntilRealtime(5.0);
    // Focus goes at 5 s, halfway through the wait for the ping due at 10.
    focus->lost.Invoke();
    RunUntilRealtime(305.0, 1.0);
    EXPECT_EQ(logger->TimesOf(Sending), (std::vector<double>{0.0}));
    EXPECT_EQ(errorHandler->handled, 0);

    // Pinging resumes at once, at 305, and not at the next multiple of ten. The ten-second steps
    // then count from there, which gives 315 and 325 before the run ends at 326.
    focus->regained.Invoke(300.0f);
    RunUntilRealtime(326.0);
    EXPECT_EQ(logger->TimesOf(Sending), (std::vector<double>{0.0, 305.0, 315.0, 325.0}));
    EXPECT_EQ(errorHandler->handled, 0);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(PingServiceTest, A503StopsTheAutomaticPingAndStartsTheErrorHandlerOnce) {
    server.FailWith(503);
    auto service = Service(Innermost::Loopback);
    service->RunAutoPing();
    ASSERT_TRUE(RunUntil([&] { return errorHandler->handled > 0; }));
    // Comparing the whole log also fixes the order: sending, the failure with its status line,
    // then the stop.
    EXPECT_EQ(logger->lines,
              (std::vector<std::string>{Sending,
                                        "[LOG] Ошибка отправки ping: HTTP/1.1 503 Service Unavailable. Ping сервис "
                                        "остановлен",
                                        Stopped}));
    EXPECT_FALSE(service->IsEnabled());

    // In the test above this pair of events restarted the pings. Here the service has disabled
    // itself, so 30 more seconds, room for several pings, must add none.
    focus->lost.Invoke();
    focus->regained.Invoke(1.0f);
    RunUntilRealtime(Engine::Time::realtimeSinceStartup() + 30.0);
    EXPECT_EQ(logger->TimesOf(Sending).size(), 1u);
    EXPECT_EQ(errorHandler->handled, 1);
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(PingServiceTest, WithNoRetriesAClosedPortFailsAtOnceAndIsNeverReportedUnstable) {
    settings->url = ClosedUrl();
    settings->retry = {3, 0};
    auto service = Service(Innermost::Loopback);
    auto handle = Engine::Start(service->Ping({}));
    ASSERT_TRUE(RunUntil([&] { return handle.IsCompleted(); }));
    EXPECT_FALSE(handle.Result());
    EXPECT_EQ(logger->lines,
              (std::vector<std::string>{
                  Sending, "[LOG] Ошибка отправки ping: Cannot connect to destination host. Ping сервис остановлен"}));
    // The retry handler reports to this tracker, so empty lists mean that a single failed attempt
    // is not taken for an unstable connection.
    EXPECT_TRUE(tracker->unstable.empty());
    EXPECT_TRUE(tracker->restored.empty());
}

TEST_F(PingServiceTest, ACancelledPingGivesFalseWithOnlyTheSendingLine) {
    // The final true makes the server hold the reply back until ReleaseHeld.
    server.Script({200, "late", "text/plain", {}, true});
    auto service = Service(Innermost::Loopback);
    Engine::CancellationTokenSource cancel;
    auto handle = Engine::Start(service->Ping(cancel.Token()));
    // Waiting for the held request makes sure that the cancel hits a ping in flight and not one
    // still to be sent.
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount() == 1; }));
    cancel.Cancel();
    ASSERT_TRUE(RunUntil([&] { return handle.IsCompleted(); }));
    server.ReleaseHeld();
    // Cancellation is turned into an ordinary false result, so the task itself ends neither
    // cancelled nor failed.
    EXPECT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_FALSE(handle.Result());
    EXPECT_EQ(logger->lines, (std::vector<std::string>{Sending}));
}

TEST_F(PingServiceTest, RunningTwiceOnlyWarns) {
    auto capture = TestSupport::LogCapture::Install();
    auto service = Service();
    service->RunAutoPing();
    service->RunAutoPing();
    capture->Uninstall();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "PingService уже запущен"));
    RunUntilRealtime(10.0);
    // A second loop would have doubled the entries to 0, 0, 10, 10.
    EXPECT_EQ(logger->TimesOf(Sending), (std::vector<double>{0.0, 10.0}));
}

TEST_F(PingServiceTest, StoppingOrTheSessionEndingEndsTheLoopQuietly) {
    auto service = Service();
    service->RunAutoPing();
    RunUntilRealtime(2.0);
    service->StopAutoPing();
    RunUntilRealtime(30.0);
    EXPECT_EQ(logger->TimesOf(Sending).size(), 1u);

    // A stopped service can be run again. Its first ping goes out inside this call, before the
    // session is cancelled, which accounts for the second line.
    service->RunAutoPing();
    session.Cancel();
    RunUntilRealtime(60.0);
    EXPECT_EQ(logger->TimesOf(Sending).size(), 2u);
    EXPECT_EQ(errorHandler->handled, 0);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(PingServiceTest, AFailureOtherThanTheNetworkEndsTheLoopWithoutTheErrorHandler) {
    settings->url = "";
    auto service = Service();
    service->RunAutoPing();
    RunUntilRealtime(1.0);
    // The exception leaves the loop and arrives here as an unobserved one, unlike a network
    // failure, which goes to the error handler.
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_NE(Engine::ExceptionAs<Engine::ArgumentException>(unobserved[0]), nullptr);
    EXPECT_EQ(errorHandler->handled, 0);
    EXPECT_EQ(logger->lines, (std::vector<std::string>{Sending}));
}

TEST_F(PingServiceTest, TheSinglePingWorksWhileTheAutomaticPingIsStopped) {
    auto service = Service();
    auto handle = Engine::Start(service->Ping({}));
    // The immediate reply completes the ping inside Start, so no frame is needed.
    ASSERT_TRUE(handle.IsCompleted());
    EXPECT_TRUE(handle.Result());
    EXPECT_FALSE(service->IsEnabled());
}

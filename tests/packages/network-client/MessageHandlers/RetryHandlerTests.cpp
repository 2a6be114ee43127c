#include "engine/core/ExceptionAs.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "packages/network-client/Runtime/Connections/ConnectionTracker.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"
#include "tests/packages/network-client/NetworkClientTest.h"

#include <gtest/gtest.h>

#include <deque>

using Engine::Web::WebRequestException;
using Engine::Web::WebResult;
using Kelmora::NetworkClient::MessageResponse;
using Kelmora::NetworkClient::RequestContext;
using Kelmora::NetworkClient::RequestContextBuilder;
using Kelmora::NetworkClient::RequestSettings;
using Kelmora::NetworkClient::ValueKind;
using Kelmora::NetworkClient::MessageHandlers::IMessageHandler;
using Kelmora::NetworkClient::MessageHandlers::RetryHandler;
using NetworkClientTests::RecordingClientLogger;
using NetworkClientTests::RecordingTracker;

namespace {

// One scripted attempt: after `afterMs` of game time, a failure of `result` (code `code`) or, for
// Success, a reply with that code.
struct Attempt {
    int afterMs = 0;
    WebResult result = WebResult::ConnectionError;
    std::int64_t code = 0;
};

// Stands in for the inner handlers: answers each send with the next scripted attempt and records when
// (in game time) each send began.
class ScriptedHandler : public IMessageHandler {
public:
    Engine::Task<MessageResponse> SendAsync(std::shared_ptr<RequestContext> context, ValueKind) override {
        sendTimes.push_back(Engine::Time::time());
        Attempt attempt = attempts.empty() ? Attempt{} : attempts.front();
        if (!attempts.empty())
            attempts.pop_front();
        return Answer(attempt, context->CancellationToken());
    }

    std::deque<Attempt> attempts;
    std::vector<double> sendTimes;

private:
    static Engine::Task<MessageResponse> Answer(Attempt attempt, Engine::CancellationToken token) {
        if (attempt.afterMs > 0)
            co_await Engine::Delay(attempt.afterMs, token);
        if (attempt.result != WebResult::Success)
            throw WebRequestException(attempt.result, attempt.code, "failed", "", {});
        co_return MessageResponse(std::string("ok"), attempt.code, std::nullopt, "");
    }
};

class RetryHandlerTest : public TaskTest {
protected:
    Engine::TaskHandle<MessageResponse> Send(int networkRetryCount = 3, Engine::CancellationToken token = {}) {
        RequestSettings settings;
        settings.method = "GET";
        settings.retrySettings = {3, networkRetryCount};
        settings.query.Add("id", 7);
        context = RequestContextBuilder("http://backend/state", settings, std::move(token)).Complete();
        return Engine::Start(handler.SendAsync(context, ValueKind::Text));
    }

    std::shared_ptr<ScriptedHandler> inner = std::make_shared<ScriptedHandler>();
    std::shared_ptr<RecordingClientLogger> logger = std::make_shared<RecordingClientLogger>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    RetryHandler handler{inner, logger, tracker};
    std::shared_ptr<RequestContext> context;
};

} // namespace

TEST_F(RetryHandlerTest, AFailureAfterPointFourSecondsWaitsTheRestOfTheWindowInGameTime) {
    inner->attempts = {{400}, {0, WebResult::Success, 200}};
    auto handle = Send();
    Frames(4);
    ASSERT_EQ(inner->sendTimes.size(), 1u);
    ASSERT_EQ(logger->lines.size(), 1u);
    EXPECT_EQ(logger->lines[0],
              "[LOG] Error HttpCode 0 sending request to http://backend/state. Retry after 00:00:02.6000000");
    // The retry wait marks the context it was given.
    EXPECT_EQ(context->GetStatus(), Kelmora::NetworkClient::Status::Timeout);

    // Game time stands still: no second send.
    Engine::Time::SetTimeScale(0.0f);
    Frames(100);
    EXPECT_EQ(inner->sendTimes.size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    for (int frame = 0; frame < 40 && inner->sendTimes.size() < 2; ++frame)
        Frames(1);
    ASSERT_EQ(inner->sendTimes.size(), 2u);
    EXPECT_NEAR(inner->sendTimes[1] - 0.4, 2.6, 1e-4);
    Frames(1);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result().ResponseCode(), 200);
}

TEST_F(RetryHandlerTest, AFailureAfterTheWindowWaitsZero) {
    inner->attempts = {{3500}, {0, WebResult::Success, 200}};
    auto handle = Send();
    Frames(35);
    ASSERT_EQ(logger->lines.size(), 1u);
    EXPECT_EQ(logger->lines[0], "[LOG] Error HttpCode 0 sending request to http://backend/state. Retry after 00:00:00");
    Frames(2);
    EXPECT_EQ(inner->sendTimes.size(), 2u);
    EXPECT_TRUE(handle.IsCompletedSuccessfully());
}

TEST_F(RetryHandlerTest, AProtocolErrorIsRethrownAtOnceWithNoLineAndNoReport) {
    inner->attempts = {{0, WebResult::ProtocolError, 401}};
    auto handle = Send();
    Frames(1);
    ASSERT_TRUE(handle.IsCompleted());
    const auto* web = Engine::ExceptionAs<WebRequestException>(handle.Exception());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ResponseCode(), 401);
    EXPECT_EQ(inner->sendTimes.size(), 1u);
    EXPECT_TRUE(logger->lines.empty());
    EXPECT_TRUE(tracker->unstable.empty());
    EXPECT_TRUE(tracker->restored.empty());
}

TEST_F(RetryHandlerTest, ASuccessOnTheSecondAttemptReportsRestoredTwice) {
    inner->attempts = {{0}, {0, WebResult::Success, 200}};
    auto handle = Send();
    Frames(40);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    const std::int32_t hash = RetryHandler::HashOf(*context);
    EXPECT_EQ(tracker->unstable, (std::vector<std::int32_t>{hash}));
    EXPECT_EQ(tracker->restored, (std::vector<std::int32_t>{hash, hash}));
}

TEST_F(RetryHandlerTest, NoRetriesGivesOneAttemptAndNoReport) {
    auto handle = Send(0);
    Frames(1);
    ASSERT_TRUE(handle.IsCompleted());
    EXPECT_TRUE(Engine::ExceptionAs<WebRequestException>(handle.Exception()));
    EXPECT_EQ(inner->sendTimes.size(), 1u);
    EXPECT_TRUE(logger->lines.empty());
    EXPECT_TRUE(tracker->unstable.empty());
    EXPECT_TRUE(tracker->restored.empty());
}

TEST_F(RetryHandlerTest, ANegativeRetryCountSendsNothingAndFails) {
    auto handle = Send(-1);
    ASSERT_TRUE(handle.IsCompleted());
    const auto* error = Engine::ExceptionAs<Engine::InvalidOperationException>(handle.Exception());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message(), "Не удалось выполнить запрос! Количество попыток для отправки запроса <= 0");
    EXPECT_TRUE(inner->sendTimes.empty());
}

TEST_F(RetryHandlerTest, CancellingDuringTheWaitEndsTheRequestCancelledAndReportsRestored) {
    Engine::CancellationTokenSource source;
    auto handle = Send(3, source.Token());
    Frames(2);
    ASSERT_EQ(tracker->unstable.size(), 1u);
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(handle.IsCompleted());
    EXPECT_TRUE(handle.IsCanceled());
    EXPECT_EQ(inner->sendTimes.size(), 1u);
    EXPECT_EQ(tracker->restored.size(), 1u);
}

TEST(ConnectionTracker, FullyRestoredOnlyOnceNoRequestIsLeftUnstable) {
    Kelmora::NetworkClient::Connections::ConnectionTracker tracker;
    int unstable = 0;
    int restored = 0;
    // Raising with no handler attached does nothing.
    tracker.TrackUnstableConnection(9);
    tracker.TrackConnectionRestored(9);
    auto a = tracker.OnTrackUnstableConnection().Subscribe([&] { ++unstable; });
    auto b = tracker.OnConnectionFullyRestored().Subscribe([&] { ++restored; });
    tracker.TrackUnstableConnection(1);
    tracker.TrackUnstableConnection(2);
    EXPECT_EQ(unstable, 2);
    tracker.TrackConnectionRestored(1);
    EXPECT_EQ(restored, 0);
    tracker.TrackConnectionRestored(2);
    EXPECT_EQ(restored, 1);
    // Restoring an unknown hash still finds the set empty.
    tracker.TrackConnectionRestored(3);
    EXPECT_EQ(restored, 2);
    EXPECT_EQ(tracker.UnstableCount(), 0u);
}

TEST_F(RetryHandlerTest, TwoRequestsFailingTogetherAreFullyRestoredOnlyOnceBothAreBack) {
    auto connections = std::make_shared<Kelmora::NetworkClient::Connections::ConnectionTracker>();
    RetryHandler tracked{inner, logger, connections};
    std::vector<std::string> events;
    auto unstable = connections->OnTrackUnstableConnection().Subscribe([&] { events.push_back("unstable"); });
    auto restored = connections->OnConnectionFullyRestored().Subscribe([&] { events.push_back("restored"); });
    // First request: fails at once, then succeeds. Second: fails after 0.1 s, then succeeds.
    inner->attempts = {{0}, {100}, {0, WebResult::Success, 200}, {0, WebResult::Success, 200}};
    RequestSettings settings;
    settings.method = "GET";
    auto first = RequestContextBuilder("http://backend/a", settings, {}).Complete();
    auto second = RequestContextBuilder("http://backend/b", settings, {}).Complete();
    auto a = Engine::Start(tracked.SendAsync(first, ValueKind::Text));
    auto b = Engine::Start(tracked.SendAsync(second, ValueKind::Text));
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"unstable", "unstable"}));
    EXPECT_EQ(connections->UnstableCount(), 2u);
    Frames(40);
    ASSERT_TRUE(a.IsCompletedSuccessfully());
    ASSERT_TRUE(b.IsCompletedSuccessfully());
    // The first request's two reports came while the second was still unstable.
    EXPECT_EQ(events, (std::vector<std::string>{"unstable", "unstable", "restored", "restored"}));
    EXPECT_EQ(connections->UnstableCount(), 0u);
}

/*
 * Tests the analytics queue owner: how it groups stored and new events into posts, reacts to
 * failures and saves what is left. Events enter through EnqueueEvent or a queue file read at
 * Initialize, go out as JSON arrays to a loopback server, and leave the queue when sent or
 * skipped. The server's recorded bodies show the batch sizes, and the captured log shows the
 * reports. Tests that inspect the queue itself cancel the session first, which keeps the sender
 * from posting.
 */
#include "engine/core/LogType.h"
#include "engine/core/Time.h"
#include "packages/analytics/Events/PlaytimeEvent.h"
#include "tests/packages/analytics/AnalyticsTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace AnalyticsTests;

namespace {

// Turns the posted arrays into their lengths, so that a test can compare the batch pattern as one
// list.
std::vector<std::size_t> Sizes(const std::vector<Engine::Json>& batches) {
    std::vector<std::size_t> sizes;
    for (const Engine::Json& batch : batches)
        sizes.push_back(batch.size());
    return sizes;
}

// The server dies when the function returns, which leaves an address with nothing listening on it;
// connecting there fails without an HTTP status.
std::string ClosedUrl() {
    TestSupport::LoopbackServer gone;
    return gone.BaseUrl() + "/events";
}

class AnalyticsQueueTest : public AnalyticsTest {
protected:
    // Capturing starts before the test body and ends in the destructor, so a failed assertion
    // cannot leave the capture installed for the next test.
    AnalyticsQueueTest() { capture = TestSupport::LogCapture::Install(); }
    ~AnalyticsQueueTest() override { capture->Uninstall(); }

    // Runs frames of `delta` until `seconds` of real time have passed.
    void Wait(double seconds, double delta = 0.5) {
        const double end = Engine::Time::realtimeSinceStartup() + seconds;
        // The small margin absorbs rounding. Waiting 2.5 seconds in steps of 0.5 should take five
        // frames, and a sum falling just short of the end would otherwise add a sixth and spoil
        // the delay checks.
        while (Engine::Time::realtimeSinceStartup() + 1e-9 < end)
            runtime->RunFrames(1, delta);
    }

    std::shared_ptr<TestSupport::LogCapture> capture;
};

} // namespace

TEST_F(AnalyticsQueueTest, AtTheDefaultMaximumEveryEventIsItsOwnPost) {
    Accept(10);
    MakeNetwork()->Initialize();
    // No explicit dispatch follows, so enqueuing on an initialised network is enough to get the
    // events sent.
    for (int i = 0; i < 10; ++i)
        network->EnqueueEvent(Engine::Json{{"n", i}}, Url("/events"));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(Sizes(PostedBatches()), std::vector<std::size_t>(10, 1));
    EXPECT_EQ(network->PendingEvents()->Count(), 0u);
}

TEST_F(AnalyticsQueueTest, BatchesDoubleUpToTheMaximumAndTheQueueCapsTheLast) {
    analyticsSettings->maxBatch = 8;
    StoreQueue(20, Url("/events"));
    Accept(3);
    MakeNetwork()->Initialize();
    network->DispatchEventQueue();
    ASSERT_TRUE(Drained());
    // 20 stored events at a maximum of 8 give 8 + 8 + 4; the last batch is simply what remains.
    EXPECT_EQ(Sizes(PostedBatches()), (std::vector<std::size_t>{8, 8, 4}));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "Enter eventQueue"));
    // Counts exact lines, because Contains would be satisfied by one report and two are expected.
    int eights = 0;
    for (const auto& [type, line] : capture->lines)
        eights += type == Engine::LogType::Log && line == "Отправлено 8 событий" ? 1 : 0;
    EXPECT_EQ(eights, 2);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "Отправлено 4 событий"));
}

TEST_F(AnalyticsQueueTest, AProtocolErrorHalvesTheBatchAndWaitsTheDelayInRealTime) {
    analyticsSettings->maxBatch = 8;
    // With the game clock stopped, a retry can happen only if the delay is measured in real time.
    Engine::Time::SetTimeScale(0.0f);
    StoreQueue(20, Url("/events"));
    server.Script({500, "", "text/plain", {}});
    Accept(3);
    MakeNetwork()->Initialize();
    network->DispatchEventQueue();
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return server.RequestCount() == 1; }));
    // The server counts the request before the client has handled the reply, so the error line
    // needs its own wait; the delay is timed from there.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return capture->Count(Engine::LogType::Error) == 1; }));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error,
                                  "Не удалось отправить 8 события из-за ошибки ProtocolError: 500 - HTTP/1.1 500 "
                                  "Internal Server Error"));
    // The fake settings wait 3 seconds. After 2.5 there must still be one request, and the next
    // 0.5 completes the delay.
    Wait(2.5);
    EXPECT_EQ(server.RequestCount(), 1);
    Wait(0.5);
    ASSERT_TRUE(Drained());
    // The first 8 fail and stay queued. The batch is halved to 4, succeeds, and doubles back to
    // the maximum of 8, so the 20 events leave as 4 + 8 + 8 after the failed post.
    EXPECT_EQ(Sizes(PostedBatches()), (std::vector<std::size_t>{8, 4, 8, 8}));
    EXPECT_EQ(network->PendingEvents()->Count(), 0u);
}

TEST_F(AnalyticsQueueTest, ALostConnectionWaitsTheDelayAndKeepsTheBatchSize) {
    analyticsSettings->maxBatch = 8;
    const std::string closed = ClosedUrl();
    StoreQueue(8, closed);
    MakeNetwork()->Initialize();
    network->DispatchEventQueue();
    // No server sees these posts, so attempts are counted from the client's log lines.
    const std::string attempt = "[LOG] POST request to " + closed;
    const std::string failed = "[LOG] Request Http Error code 0: POST " + closed;
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return logger->CountStartingWith(failed) == 1; }));
    Wait(2.5);
    EXPECT_EQ(logger->CountStartingWith(attempt), 1);
    Wait(0.5);
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return logger->CountStartingWith(attempt) == 2; }));
    for (const std::string& line : logger->lines) {
        if (line.rfind(attempt, 0) == 0) {
            // The search for the bracket starts after the prefix, which itself begins with one in
            // "[LOG]". What follows is the JSON array, and its 8 entries show that a lost
            // connection does not halve the batch as a protocol error does.
            EXPECT_EQ(Engine::Json::parse(line.substr(line.find('[', attempt.size()))).size(), 8u);
        }
    }
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 0);
    EXPECT_TRUE(network->QueueInProgress());
    // The sender is still in progress and would go on retrying the closed address, so Drained
    // needs the session to end first. The unsent events stay in the queue.
    session.Cancel();
    ASSERT_TRUE(Drained());
    EXPECT_EQ(network->PendingEvents()->Count(), 8u);
}

TEST_F(AnalyticsQueueTest, AnEntryWithoutEndpointIsSkippedWithAWarningAndCountsAsSent) {
    StoreQueue(1, "");
    // One reply is enough: the entry without an endpoint is dropped without a request.
    Accept(1);
    MakeNetwork()->Initialize();
    network->EnqueueEvent(Engine::Json{{"n", "after"}}, Url("/events"));
    network->DispatchEventQueue();
    ASSERT_TRUE(Drained());
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning,
                                  "Пропущено 1 ивентов из-за невалидного endpoint\n[{\"event_name\":\"Stored\",\"n\":0}]"));
    EXPECT_EQ(Sizes(PostedBatches()), (std::vector<std::size_t>{1}));
    EXPECT_EQ(network->PendingEvents()->Count(), 0u);
}

TEST_F(AnalyticsQueueTest, ABatchNeverMixesEndpoints) {
    analyticsSettings->maxBatch = 8;
    // Three events would fit into one batch of 8, so the split into two and one comes from the
    // change of endpoint alone.
    Kelmora::Analytics::State::AnalyticsNetworkQueue queue;
    queue.Enqueue(Engine::Json{{"n", 1}}, Url("/a"));
    queue.Enqueue(Engine::Json{{"n", 2}}, Url("/a"));
    queue.Enqueue(Engine::Json{{"n", 3}}, Url("/b"));
    queueStorage->SaveData(queue);
    Accept(2);
    MakeNetwork()->Initialize();
    network->DispatchEventQueue();
    ASSERT_TRUE(Drained());
    EXPECT_EQ(Sizes(PostedBatches("/a")), (std::vector<std::size_t>{2}));
    EXPECT_EQ(Sizes(PostedBatches("/b")), (std::vector<std::size_t>{1}));
}

TEST_F(AnalyticsQueueTest, A2xxJsonObjectReplyCountsAsSent) {
    // The other tests answer with plain text; here a JSON object body must not turn a successful
    // status into a failure.
    server.Script({200, "{\"accepted\":true}", "application/json", {}});
    MakeNetwork()->Initialize();
    network->EnqueueEvent(Engine::Json{{"n", 1}}, Url("/events"));
    ASSERT_TRUE(Drained());
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "Отправлено 1 событий"));
    EXPECT_EQ(network->PendingEvents()->Count(), 0u);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(AnalyticsQueueTest, TheQueueReachesItsFileOnlyOnCommit) {
    MakeNetwork();
    // Before Initialize the network has loaded no queue, and a commit then must not write an empty
    // one over the file.
    network->CommitState();
    EXPECT_FALSE(queueStorage->LoadData());
    network->Initialize();
    // MakeNetwork replaces the fixture's network, so this call hits a new one that was never
    // initialised.
    EXPECT_THROW(MakeNetwork()->EnqueueEvent(Engine::Json::object(), Url("/events")), Engine::InvalidOperationException);
    MakeNetwork()->Initialize();
    // Cancelling before the enqueue keeps the event from being posted, so it is still there for
    // the commit to save.
    session.Cancel();
    network->EnqueueEvent(Engine::Json{{"n", 1}}, Url("/events"));
    network->CommitState();
    const auto stored = queueStorage->LoadData();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Count(), 1u);
    EXPECT_EQ(stored->Entries()[0],
              (Kelmora::Analytics::State::AnalyticsNetworkQueue::Entry(Engine::Json{{"n", 1}}, Url("/events"))));
}

TEST_F(AnalyticsQueueTest, TheEnvelopeCarriesNameUserTimeSplitAndTheEvent) {
    // A fixed clock makes event_time predictable; setting nullopt later releases it.
    Engine::UtcClock::Set(1767225600000);
    MakeNetwork()->Initialize();
    session.Cancel();
    auto playtime = std::make_shared<Kelmora::Analytics::Events::PlaytimeEvent>();
    playtime->minute = 3;
    playtime->SetPlayerTime(180001);
    network->SendKelmoralyticsEvent("u-1", playtime);
    Engine::UtcClock::Set(std::nullopt);
    ASSERT_EQ(network->PendingEvents()->Count(), 1u);
    const auto entry = network->PendingEvents()->Entries()[0];
    EXPECT_EQ(entry.endpoint, Url("/events"));
    // The split number is 0 because this is the first envelope built in that millisecond. The
    // event's own fields sit under "value".
    EXPECT_EQ(entry.payload, (Engine::Json{{"event_name", "Playtime"},
                                           {"user_id", "u-1"},
                                           {"event_time", 1767225600000},
                                           {"split_num", 0},
                                           {"value", {{"gametime_minute", 3}, {"game_time", 180001}}}}));
}

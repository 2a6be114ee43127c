/*
 * Follows the analytics service through start, frames, focus changes and commits, judged by what
 * reaches the loopback server and the storage files. Initialize sends the profile first; success
 * raises the session count, starts the queue owner and queues "Game Open", while failure leaves
 * the service dropping events. Afterwards Tick adds game time and sends the playtime minutes, and
 * the focus events send close and open. Tests seed the profile or queue file before Initialize,
 * since it is read there.
 */
#include "engine/core/ExceptionAs.h"
#include "engine/core/LogType.h"
#include "engine/core/Time.h"
#include "packages/analytics/Events/GameOpenEvent.h"
#include "tests/packages/analytics/AnalyticsTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace AnalyticsTests;
using Kelmora::Analytics::AnalyticsProfile;

namespace {

// Flattens the batches into one list in posting order; an envelope without a name shows up as an
// empty string instead of throwing.
std::vector<std::string> EventNames(const std::vector<Engine::Json>& batches) {
    std::vector<std::string> names;
    for (const Engine::Json& batch : batches)
        for (const Engine::Json& envelope : batch)
            names.push_back(envelope.value("event_name", std::string()));
    return names;
}

} // namespace

TEST_F(AnalyticsTest, TheFirstStartPostsTheProfileCountsTheSessionAndQueuesOpenThenMinuteZero) {
    // One reply for the profile and one for each of the two events, which travel alone because the
    // fake settings allow one event per batch.
    Accept(3);
    MakeService();
    Initialize();
    ASSERT_TRUE(Drained());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/profile/u-1");
    EXPECT_EQ(profileStorage->LoadData()->sessionCount, 1);
    const auto batches = PostedBatches();
    EXPECT_EQ(EventNames(batches), (std::vector<std::string>{"Game Open", "Playtime"}));
    EXPECT_EQ(batches[1][0]["value"], (Engine::Json{{"gametime_minute", 0}, {"game_time", 0}}));
    EXPECT_EQ(batches[0][0]["user_id"], "u-1");
}

TEST_F(AnalyticsTest, TheSecondStartPutsTheUpdateSendsNoMinuteZeroAndCountsTwo) {
    // The values are game time in milliseconds, the playtime counter and the session count. A
    // stored count of 1 makes this the second start, hence PUT instead of POST and no minute 0.
    profileStorage->SaveData(AnalyticsProfile{5000, 0, 1});
    Accept(2);
    MakeService();
    Initialize();
    ASSERT_TRUE(Drained());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/profile/u-1");
    const Engine::Json update = Engine::Json::parse(requests[0].body);
    // The update leaves out the facts that are sent once at registration.
    EXPECT_FALSE(update.contains("info"));
    EXPECT_FALSE(update.contains("register_date"));
    EXPECT_EQ(EventNames(PostedBatches()), (std::vector<std::string>{"Game Open"}));
    EXPECT_EQ(PostedBatches()[0][0]["value"]["game_time"], 5000);
    EXPECT_EQ(profileStorage->LoadData()->sessionCount, 2);
}

TEST_F(AnalyticsTest, AFrameAddsItsScaledTimeInWholeMilliseconds) {
    profileStorage->SaveData(AnalyticsProfile{0, 0, 1});
    Accept(2);
    MakeService();
    Initialize();
    runtime->RunFrames(1, 0.0167);
    service->Tick();
    // 0.0167 s is 16.7 ms, and the fraction is cut off, not rounded up.
    EXPECT_EQ(service->Profile()->aggregatedGameTime, 16);
    // At time scale 0 the frame still takes real time but adds no game time.
    Engine::Time::SetTimeScale(0.0f);
    runtime->RunFrames(1, 0.0167);
    service->Tick();
    EXPECT_EQ(service->Profile()->aggregatedGameTime, 16);
}

// The frame time is capped (a third of a second), so one frame crosses two minutes only from a stored
// profile just below them.
TEST_F(AnalyticsTest, OneFrameCrossingTwoMinutesSendsMinutesOneAndTwoInOrder) {
    profileStorage->SaveData(AnalyticsProfile{119990, 0, 1});
    Accept(4);
    MakeService();
    Initialize();
    ASSERT_TRUE(Drained());
    runtime->RunFrames(1, 0.0167);
    service->Tick();
    ASSERT_TRUE(Drained());
    const auto batches = PostedBatches();
    ASSERT_EQ(batches.size(), 3u);
    // 119990 + 16 = 120006 ms, which is past both 60000 and 120000. With the counter at 0, minutes
    // 1 and 2 are both due, and both carry the same total because they leave in one Tick.
    EXPECT_EQ(batches[1][0]["value"], (Engine::Json{{"gametime_minute", 1}, {"game_time", 120006}}));
    EXPECT_EQ(batches[2][0]["value"], (Engine::Json{{"gametime_minute", 2}, {"game_time", 120006}}));
    EXPECT_EQ(service->Profile()->playtimeSentCounter, 2);
}

TEST_F(AnalyticsTest, LosingFocusSendsCloseWithTheGameClockSinceOpenAndRegainingOpensAgain) {
    profileStorage->SaveData(AnalyticsProfile{0, 0, 1});
    Accept(4);
    MakeService();
    Initialize();
    ASSERT_TRUE(Drained());
    // 25 frames of 0.1 s make 2500 ms of game time; the ten frames after the clock is stopped add
    // nothing to the duration. Tick is not called, so the duration does not depend on the
    // aggregated time.
    runtime->RunFrames(25, 0.1);
    Engine::Time::SetTimeScale(0.0f);
    runtime->RunFrames(10, 0.1);
    focus->lost.Invoke();
    ASSERT_TRUE(Drained());
    focus->regained.Invoke(60.0f);
    ASSERT_TRUE(Drained());
    const auto batches = PostedBatches();
    EXPECT_EQ(EventNames(batches), (std::vector<std::string>{"Game Open", "Game Close", "Game Open"}));
    EXPECT_EQ(batches[1][0]["value"]["duration"], 2500);
}

TEST_F(AnalyticsTest, AFailedProfileLeavesTheCountSendsNothingAndStartsNoSender) {
    profileStorage->SaveData(AnalyticsProfile{7, 0, 1});
    // With one attempt per request, a single error reply fails the profile and with it the whole
    // start.
    server.Script({500, "", "text/plain", {}});
    MakeService();
    auto handle = Initialize();
    ASSERT_TRUE(handle.IsFaulted());
    EXPECT_NE(Engine::ExceptionAs<Engine::Web::WebRequestException>(handle.Exception()), nullptr);
    EXPECT_EQ(profileStorage->LoadData()->sessionCount, 1);
    EXPECT_FALSE(network->IsInitialized());
    EXPECT_FALSE(network->QueueInProgress());

    // Installed after the failed start, so the log holds just what the calls below produce.
    auto capture = TestSupport::LogCapture::Install();
    service->Send(std::make_shared<Kelmora::Analytics::Events::GameOpenEvent>());
    // Losing focus and ticking could each send an event too; after a failed start they must be
    // harmless.
    focus->lost.Invoke();
    service->Tick();
    capture->Uninstall();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Analytics event 'Game Open' dropped"));
    // Gives a sender that was started by mistake the time to post; the one request counted is the
    // failed profile.
    runtime->RunFrames(5, 0.1);
    EXPECT_EQ(server.RequestCount(), 1);

    // The error handler's commit saves the loaded profile unchanged and skips the queue.
    service->OnStateCommit();
    EXPECT_EQ(*profileStorage->LoadData(), (AnalyticsProfile{7, 0, 1}));
    EXPECT_FALSE(queueStorage->LoadData());
}

TEST_F(AnalyticsTest, CommittingBeforeInitializeWritesNothing) {
    MakeService();
    service->OnStateCommit();
    // Looks for the files themselves, since even an empty file would count as a write.
    EXPECT_FALSE(std::filesystem::exists(profileStorage->File()));
    EXPECT_FALSE(std::filesystem::exists(queueStorage->File()));
}

TEST_F(AnalyticsTest, AStoredQueueIsPostedAtInitializeAfterGameOpenWasAdded) {
    profileStorage->SaveData(AnalyticsProfile{0, 0, 1});
    StoreQueue(2, Url("/events"));
    Accept(4);
    MakeService();
    Initialize();
    ASSERT_TRUE(Drained());
    // Loaded events keep their place ahead of new ones. The four replies cover the profile and
    // these three posts.
    EXPECT_EQ(EventNames(PostedBatches()), (std::vector<std::string>{"Stored", "Stored", "Game Open"}));
    // The commit at Initialize already holds the loaded queue with "Game Open" not yet in it.
    EXPECT_EQ(queueStorage->LoadData()->Count(), 2u);
}

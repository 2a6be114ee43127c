/*
 * Exercises the rewarded-ad call of the ads service against a scripted SDK, from show to result. A
 * show runs as a task while the test steps frames and makes the SDK earn a reward or close the ad
 * in between. The result pairs an ads status with a flag that is true when the reward arrived
 * before a normal close; a cancelled, timed-out or unready show gives false.
 */
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using namespace AdsTests;
using Kelmora::Ads::AdsStatus;

namespace {

class Rewarded : public AdsTest {};

TEST_F(Rewarded, TheFlagTellsWhetherTheRewardCameBeforeTheClose) {
    struct Case {
        bool earn;
        const char* line;
    };
    for (Case c : {Case{true, "IAdsService reward result: (Complete, True)"},
                   Case{false, "IAdsService reward result: (Complete, False)"}}) {
        SCOPED_TRACE(c.line);
        // Both cases use one service, so it is initialised in the first pass and the second pass
        // shows the next ad that was loaded.
        if (!service->IsInitialized())
            Ready(Settings());
        Frames(1);
        ASSERT_TRUE(service->IsRewardedLoaded());
        auto shown = Engine::Start(service->ShowRewardedVideo(session.Token()));
        Frames(1);
        if (c.earn)
            Sdk().EarnReward(RewardUnit);
        Frames(1);
        Sdk().CloseAd(RewardUnit);
        Frames(1);

        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_EQ(shown.Result().first.status, AdsStatus::Complete);
        EXPECT_EQ(shown.Result().second, c.earn);
        EXPECT_EQ(logger->Texts().back(), c.line);
    }
}

TEST_F(Rewarded, BeforeInitialisationTheServiceIsNotLoaded) {
    Sdk().ScriptNeverInitialize();
    init = Initialize(Settings());

    auto shown = Engine::Start(service->ShowRewardedVideo(session.Token()));

    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().first.status, AdsStatus::AdsServiceIsNotLoaded);
    EXPECT_FALSE(shown.Result().second);
}

TEST_F(Rewarded, TimeOutAndCancellationGiveNoReward) {
    Ready(Settings());
    Frames(1);
    Engine::CancellationTokenSource caller;
    auto cancelled = Engine::Start(service->ShowRewardedVideo(caller.Token()));
    Frames(1);
    // The reward has already arrived when the caller cancels, yet the flag below is false:
    // cancellation outranks an earned reward.
    Sdk().EarnReward(RewardUnit);
    Frames(1);
    caller.Cancel();
    // No frame runs after Cancel, so the show must complete inside that call.
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(cancelled.Result().first.status, AdsStatus::Cancelled);
    EXPECT_FALSE(cancelled.Result().second);

    Frames(2); // the next ad loads
    ASSERT_TRUE(service->IsRewardedLoaded());
    auto timedOut = Engine::Start(service->ShowRewardedVideo(session.Token()));
    // Nothing earns or closes this ad, so the service's own timeout has to end the show within
    // these frames.
    Frames(60);
    ASSERT_TRUE(timedOut.IsCompleted());
    EXPECT_EQ(timedOut.Result().first.status, AdsStatus::Timeout);
    EXPECT_FALSE(timedOut.Result().second);
}

} // namespace

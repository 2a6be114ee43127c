/*
 * Follows an interstitial through loading, retrying, showing and each way a show can end: closed,
 * cancelled, failed to display or timed out. Tests script the SDK's outcomes first, get ready,
 * start a show and then run frames of 0.1 s, reading results from the task and the order and time
 * of log lines. Two tests set the time scale to zero to prove that waits count game time, and set
 * it back to one before going on.
 */
#include "engine/core/Time.h"
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using namespace AdsTests;
using Engine::Sdk::AdMediationErrorInfo;
using Engine::Sdk::AdMediationLoadOutcome;
using Engine::Sdk::AdMediationShowOutcome;
using Kelmora::Ads::AdsResult;
using Kelmora::Ads::AdsStatus;

namespace {

// Matched against whole log lines, so they must equal the loader's text exactly. The 2000 in
// Failure is the retry duration from Settings and has to change with it.
const std::string Attempt = "Попытка загрузки рекламы типа InterstitialModule";
const std::string Failure = "Не удалось загрузить рекламу типа InterstitialModule, следующая попытка через 2000мс";
const std::string Loaded = "Реклама типа InterstitialModule загружена";

class Interstitial : public AdsTest {
protected:
    // Ready with an interstitial loaded.
    void LoadedAndReady() {
        auto settings = Settings();
        // Without rewarded loads, the last log lines belong to the interstitial and can be checked
        // by position.
        settings->rewardedEnabled = false;
        Ready(settings);
        // Ready ran the frame that initialises the SDK; this one brings the load's fill.
        Frames(1);
        ASSERT_TRUE(service->IsInterstitialLoaded());
    }
    Engine::TaskHandle<AdsResult> Show(Engine::CancellationToken token) {
        return Engine::Start(service->ShowInterstitial(token));
    }
    // Times in log order, so entry i is the i-th occurrence.
    std::vector<double> TimesOf(const std::string& text) {
        std::vector<double> times;
        for (const auto& line : logger->lines)
            if (line.text == text)
                times.push_back(line.time);
        return times;
    }
};

TEST_F(Interstitial, FailingLoadsRetryEveryTwoSecondsOfGameTime) {
    // More failures than 7 s can use up, so no load fills by default midway.
    for (int i = 0; i < 10; ++i)
        Sdk().ScriptLoad(InterUnit, AdMediationLoadOutcome::Failure({-1000, "network down", 0, "", "all failed"}));
    auto settings = Settings();
    settings->rewardedEnabled = false;
    Ready(settings);
    Frames(70); // 7 s of game time

    const std::vector<double> attempts = TimesOf(Attempt);
    const std::vector<double> failures = TimesOf(Failure);
    // Each round is about one frame to fail plus 2 s of waiting, so attempts fall near 0, 2.1, 4.2
    // and 6.3 s and a fifth would come after 8 s. The loop below needs these sizes to index
    // safely.
    ASSERT_EQ(attempts.size(), 4u);
    ASSERT_GE(failures.size(), 3u);
    // Pairs each failure with the attempt after it. The tolerance is one 0.1 s frame plus a little
    // for rounding, as a wait can end only on a frame.
    for (std::size_t i = 0; i + 1 < attempts.size(); ++i)
        EXPECT_NEAR(attempts[i + 1] - failures[i], 2.0, 0.1001) << "attempt " << i + 1;
    EXPECT_EQ(logger->Count(Loaded), 0);

    Engine::Time::SetTimeScale(0.0f);
    const int before = logger->Count(Attempt);
    // 20 s of unscaled time, ten retry durations.
    Frames(200);
    EXPECT_EQ(logger->Count(Attempt), before) << "no attempt while game time stands still";

    Engine::Time::SetTimeScale(1.0f);
    // 2.5 s is enough to finish the wait already under way, but too short for a further failure
    // and full wait, hence exactly one more attempt.
    Frames(25);
    EXPECT_EQ(logger->Count(Attempt), before + 1);
}

TEST_F(Interstitial, AFillIsLogged) {
    LoadedAndReady();
    EXPECT_EQ(logger->Count(Loaded), 1);
}

TEST_F(Interstitial, ShownAndClosedCompletesAndLoadsTheNextAtOnce) {
    LoadedAndReady();
    auto shown = Show(session.Token());
    Frames(3);
    EXPECT_FALSE(shown.IsCompleted()) << "the ad is still open";

    Sdk().CloseAd(InterUnit);
    Frames(1);

    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(shown.Result().status, AdsStatus::Complete);
    EXPECT_EQ(shown.Result().info.adUnitIdentifier, InterUnit);
    const std::vector<std::string> lines = logger->Texts();
    ASSERT_GE(lines.size(), 2u);
    // The next load starts before the result is logged, so its attempt is the line before last.
    EXPECT_EQ(lines[lines.size() - 2], Attempt);
    EXPECT_EQ(lines.back(), "IAdsService interstitial result: Complete");
}

TEST_F(Interstitial, ASecondShowWhileTheFirstWaitsFindsNoAd) {
    LoadedAndReady();
    auto first = Show(session.Token());
    // The first show has taken the loaded ad, so the second returns without running a frame and
    // must leave the first one pending.
    auto second = Show(session.Token());

    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().status, AdsStatus::AdsIsNotLoaded);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(logger->Count(Attempt), 1) << "a show that found no ad does not restart the loader";

    Sdk().CloseAd(InterUnit);
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().status, AdsStatus::Complete);
}

TEST_F(Interstitial, TheCallersTokenEndingCancelsTheShow) {
    LoadedAndReady();
    // A source of its own, so that cancelling it ends this show but not the session the service
    // was initialised with.
    Engine::CancellationTokenSource caller;
    auto shown = Show(caller.Token());
    Frames(2);

    caller.Cancel();

    // No frame runs after Cancel: the show has to complete within the cancel call.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().status, AdsStatus::Cancelled);
    EXPECT_EQ(logger->Texts().back(), "IAdsService interstitial result: Cancelled");
}

TEST_F(Interstitial, ADisplayFailureCarriesBothKindsOfInformation) {
    AdMediationErrorInfo error{-4205, "cannot display", 7, "network said no", ""};
    // Queued before the ad is loaded, and used up by the first show of this unit.
    Sdk().ScriptShow(InterUnit, AdMediationShowOutcome::FailToDisplay(error));
    LoadedAndReady();
    auto shown = Show(session.Token());
    Frames(1);

    ASSERT_TRUE(shown.IsCompleted());
    const AdsResult& result = shown.Result();
    EXPECT_EQ(result.status, AdsStatus::FailedToDisplay);
    EXPECT_EQ(result.info.adUnitIdentifier, InterUnit);
    // The SDK's own code, -4205, is not checked because the parsed error has no field for it; the
    // network's code 7 is kept.
    EXPECT_EQ(result.errorInfo.message, "cannot display");
    EXPECT_EQ(result.errorInfo.mediatedNetworkErrorCode, 7);
    EXPECT_EQ(result.errorInfo.mediatedNetworkErrorMessage, "network said no");
}

TEST_F(Interstitial, TheTimeLimitCountsGameTimeOnly) {
    LoadedAndReady();
    Engine::Time::SetTimeScale(0.0f);
    auto shown = Show(session.Token());
    Frames(300);
    EXPECT_FALSE(shown.IsCompleted()) << "timed out while game time stood still";

    Engine::Time::SetTimeScale(1.0f);
    // 4.9 s of the 5 s limit. Two more frames make 5.1 s, so the test does not depend on how
    // rounding falls at exactly 5 s.
    Frames(49);
    EXPECT_FALSE(shown.IsCompleted());
    Frames(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().status, AdsStatus::Timeout);

    // The ad closes after the show has already ended with Timeout; a second result line would mean
    // the show completed twice.
    Sdk().CloseAd(InterUnit);
    Frames(1);
    EXPECT_EQ(logger->Count("IAdsService interstitial result: Complete"), 0) << "a late close changes nothing";
}

} // namespace

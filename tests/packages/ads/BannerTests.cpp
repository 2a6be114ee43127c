/*
 * Checks that switching the banner on and off makes the right SDK calls, and that a failed load is
 * retried until a fill or a switch-off. SetUp leaves only the banner format on, so the SDK call
 * log holds little else. The tests note the log's length, act, run frames of 0.1 s and compare
 * what was added.
 */
#include "engine/sdk/SdkCall.h"
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using namespace AdsTests;
using Engine::Sdk::AdMediationLoadOutcome;
using Engine::Sdk::SdkCall;

namespace {

class Banner : public AdsTest {
protected:
    void SetUp() override {
        auto settings = Settings();
        settings->interstitialEnabled = settings->rewardedEnabled = false;
        Ready(settings);
    }
    // One call toggles: it turns an inactive banner on and an active one off.
    void Switch() { Engine::Start(service->SwitchBanner(session.Token())); }
    // Names only, without arguments, from an index taken earlier with Calls().size().
    std::vector<std::string> CallsSince(std::size_t from) {
        std::vector<std::string> names;
        for (std::size_t i = from; i < Sdk().Calls().size(); ++i)
            names.push_back(Sdk().Calls()[i].name);
        return names;
    }
    // Queues one outcome per load, so it must run before Switch starts the first load. Queue more
    // than the test can use where no fill may happen.
    void FailLoads(int count) {
        for (int i = 0; i < count; ++i)
            Sdk().ScriptLoad(BannerUnit, AdMediationLoadOutcome::NoFill());
    }
};

TEST_F(Banner, SwitchingOnCreatesAndShowsItSwitchingOffHidesAndDestroysIt) {
    const std::size_t before = Sdk().Calls().size();
    Switch();

    // Compared as a whole list, so an extra, missing or reordered SDK call fails the test.
    const std::vector<SdkCall> expected = {
        {"CreateBanner", {BannerUnit, "BottomCenter"}},
        {"SetBannerExtraParameter", {BannerUnit, "adaptive_banner", "false"}},
        {"SetBannerBackgroundColor", {BannerUnit, Engine::Color(0, 0, 0, 0).ToString()}},
        {"ShowBanner", {BannerUnit}},
    };
    EXPECT_EQ(std::vector<SdkCall>(Sdk().Calls().begin() + static_cast<std::ptrdiff_t>(before), Sdk().Calls().end()),
              expected);
    EXPECT_TRUE(service->IsBannerActive());
    EXPECT_TRUE(Sdk().IsBannerShown(BannerUnit));
    EXPECT_EQ(Sdk().Banners().at(BannerUnit).backgroundColor.a, 0.0f);
    Frames(1);

    const std::size_t afterOn = Sdk().Calls().size();
    Switch();

    EXPECT_EQ(CallsSince(afterOn), std::vector<std::string>({"HideBanner", "DestroyBanner"}));
    EXPECT_FALSE(Sdk().BannerExists(BannerUnit));
    EXPECT_FALSE(service->IsBannerActive());
    // Both switches log Disabled, the one that turned the banner on included, hence two.
    EXPECT_EQ(logger->Count("IAdsService banner result: Disabled"), 2);
}

TEST_F(Banner, AFailedLoadCreatesTheBannerAgainAfterTheRetryDuration) {
    FailLoads(1);
    Switch();
    Frames(1); // the load fails
    // 20 frames so far, but the wait began with the failure in the first, so about 1.9 s of the 2
    // s have passed.
    Frames(19);
    EXPECT_EQ(CallCount("CreateBanner"), 1);

    // Now about 2.1 s after the failure, past the retry duration.
    Frames(2);

    EXPECT_EQ(CallCount("CreateBanner"), 2);
    EXPECT_EQ(CallCount("ShowBanner"), 2);
}

TEST_F(Banner, SwitchingOffDuringTheRetryWaitEndsTheRefresh) {
    FailLoads(10);
    Switch();
    Frames(5); // failed, now waiting to retry
    Switch();
    const std::size_t afterOff = Sdk().Calls().size();

    // 5 s would fit two retries if the loop were still alive.
    Frames(50); // well past the retry duration

    EXPECT_TRUE(CallsSince(afterOff).empty()) << "the banner came back after it was switched off";
    EXPECT_FALSE(Sdk().BannerExists(BannerUnit));
}

TEST_F(Banner, SwitchingOnAgainRunsOneRefreshOnly) {
    FailLoads(10);
    Switch();
    Frames(5);
    Switch();
    // The first loop was about 0.4 s into its wait when switched off. Had it survived, it would
    // create a banner within the frames below, and the count would rise by two.
    Switch(); // on again: one refresh loop
    Frames(1);
    const int created = CallCount("CreateBanner");

    Frames(21); // one retry duration

    EXPECT_EQ(CallCount("CreateBanner"), created + 1);
}

TEST_F(Banner, AFillEndsTheRefreshWithTheBannerShown) {
    Switch();
    // 6 s is three retry durations, so a refresh that ignored the fill would show as further
    // CreateBanner calls.
    Frames(60);
    EXPECT_EQ(CallCount("CreateBanner"), 1);
    EXPECT_TRUE(Sdk().IsBannerShown(BannerUnit));
}

} // namespace

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/AdMediationSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Sdk::AdMediationAdInfo;
using Engine::Sdk::AdMediationErrorInfo;
using Engine::Sdk::AdMediationLoadOutcome;
using Engine::Sdk::AdMediationSdk;
using Engine::Sdk::AdMediationShowOutcome;

namespace {

// Notes every interstitial, rewarded and banner event as "<event> <unit>".
class AdMediationSdkTest : public ::testing::Test {
protected:
    // Subscribes to six interstitial, two rewarded and two banner events.
    // CountsTheHandlersOfEachFormat expects exactly these numbers, so a handler added here must be
    // counted there too.
    void SetUp() override {
        auto note = [this](std::string name) {
            // The trailing parameter pack swallows whatever follows the unit, so one lambda fits
            // events with different argument lists.
            return [this, name](const std::string& unit, auto&&...) { events.push_back(name + " " + unit); };
        };
        auto& inter = sdk.InterstitialEvents;
        subscriptions.push_back(inter.OnAdLoaded.Subscribe(note("loaded")));
        subscriptions.push_back(inter.OnAdLoadFailed.Subscribe(
            [this](const std::string& unit, AdMediationErrorInfo error) {
                events.push_back("load failed " + unit + " " + std::to_string(error.code));
            }));
        subscriptions.push_back(inter.OnAdDisplayed.Subscribe(note("displayed")));
        subscriptions.push_back(inter.OnAdDisplayFailed.Subscribe(
            [this](const std::string& unit, AdMediationErrorInfo, AdMediationAdInfo) {
                events.push_back("display failed " + unit);
            }));
        subscriptions.push_back(inter.OnAdHidden.Subscribe(note("hidden")));
        subscriptions.push_back(inter.OnAdClicked.Subscribe(note("clicked")));
        subscriptions.push_back(sdk.RewardedEvents.OnAdReceivedReward.Subscribe(note("reward")));
        subscriptions.push_back(sdk.RewardedEvents.OnAdHidden.Subscribe(note("hidden")));
        subscriptions.push_back(sdk.BannerEvents.OnAdLoaded.Subscribe(note("banner loaded")));
        subscriptions.push_back(sdk.BannerEvents.OnAdRevenuePaid.Subscribe(note("banner revenue")));
    }

    void Frame() { runtime.RunFrames(1, 0.02); }

    // Members are built in this order and destroyed in reverse: the runtime is up before Current()
    // is called, and the subscriptions go before the list their handlers write to and before the
    // runtime.
    Engine::EngineRuntime runtime;
    AdMediationSdk& sdk = AdMediationSdk::Current();
    std::vector<std::string> events;
    std::vector<Engine::EventSubscription> subscriptions;
};

TEST_F(AdMediationSdkTest, InitialisesAFrameAfterEachStartUnlessScriptedNever) {
    int raised = 0;
    auto subscription = sdk.OnSdkInitialized.Subscribe([&](Engine::Sdk::AdMediationSdkConfiguration) { ++raised; });
    sdk.InitializeSdk();
    // The event must not be raised inside InitializeSdk; it arrives with the next frame.
    EXPECT_EQ(raised, 0);
    Frame();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.InitializeSdk();
    Frame();
    // A second start raises the event again, even though the SDK is already initialised.
    EXPECT_EQ(raised, 2);
    sdk.ScriptNeverInitialize();
    sdk.InitializeSdk();
    // Ten frames rather than one, to tell an event that never comes from one that is merely late.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(raised, 2);
    // The silence above is not due to a lost handler: the local subscription is still registered.
    EXPECT_EQ(sdk.OnSdkInitialized.HandlerCount(), 1u);
}

TEST_F(AdMediationSdkTest, LoadsFollowTheScriptedQueue) {
    // Scripted outcomes are used up in order, one per load. The first load gives code 204 from
    // NoFill, the second gives -1000, and the third finds the queue empty and succeeds.
    sdk.ScriptLoad("inter", AdMediationLoadOutcome::NoFill());
    sdk.ScriptLoad("inter", AdMediationLoadOutcome::Failure({-1000, "down", 0, "", ""}));
    const std::vector<std::pair<bool, std::string>> expected = {
        {false, "load failed inter 204"}, {false, "load failed inter -1000"}, {true, "loaded inter"}};
    for (const auto& [ready, event] : expected) {
        // Each round must see only its own event, so the previous one is dropped.
        events.clear();
        sdk.LoadInterstitial("inter");
        EXPECT_TRUE(events.empty()) << "raised inside the call";
        Frame();
        EXPECT_EQ(events, std::vector<std::string>({event}));
        EXPECT_EQ(sdk.IsInterstitialReady("inter"), ready);
    }
}

TEST_F(AdMediationSdkTest, AShownAdStaysOpenUntilTheUserClosesIt) {
    sdk.LoadInterstitial("inter");
    Frame();
    events.clear();
    sdk.ShowInterstitial("inter");
    Frame();
    sdk.ClickAd("inter");
    sdk.CloseAd("inter");
    Frame();

    EXPECT_EQ(events, std::vector<std::string>({"displayed inter", "clicked inter", "hidden inter"}));
    // Showing uses the ad up; another load is needed before the unit is ready again.
    EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
    // The ad was closed above, so there is no open ad left to close.
    EXPECT_THROW(sdk.CloseAd("inter"), Engine::InvalidOperationException);
}

TEST_F(AdMediationSdkTest, ShowsThatCannotDisplayFail) {
    sdk.ShowInterstitial("inter"); // nothing loaded
    // Scripted after the first show, which fails only because nothing is loaded. The second show
    // has a loaded ad, so its failure comes from this script.
    sdk.ScriptShow("inter", AdMediationShowOutcome::FailToDisplay({-4205, "no", 0, "", ""}));
    sdk.LoadInterstitial("inter");
    Frame();
    sdk.ShowInterstitial("inter");
    Frame();
    EXPECT_EQ(events, std::vector<std::string>({"display failed inter", "loaded inter", "display failed inter"}));
}

TEST_F(AdMediationSdkTest, RewardsComeBeforeTheClose) {
    sdk.LoadRewardedAd("reward");
    Frame();
    events.clear();
    sdk.ShowRewardedAd("reward");
    // Reward and close are both requested before the frame runs, so the order of the events is
    // what is tested, not the frame they fall in.
    sdk.EarnReward("reward");
    sdk.CloseAd("reward");
    Frame();
    EXPECT_EQ(events, std::vector<std::string>({"reward reward", "hidden reward"}));
    // The log holds what the game calls. EarnReward and CloseAd play the user's part and leave no
    // entry.
    EXPECT_EQ(sdk.CallLog().Names(), std::vector<std::string>({"LoadRewardedAd", "ShowRewardedAd"}));
}

TEST_F(AdMediationSdkTest, BannersKeepTheirStateAndLoadWhenCreated) {
    sdk.CreateBanner("banner", Engine::Sdk::AdMediationBannerPosition::BottomCenter);
    sdk.SetBannerExtraParameter("banner", "adaptive_banner", "false");
    sdk.ShowBanner("banner");
    Frame();

    ASSERT_TRUE(sdk.BannerExists("banner"));
    EXPECT_TRUE(sdk.IsBannerShown("banner"));
    EXPECT_EQ(sdk.Banners().at("banner").extraParameters.at("adaptive_banner"), "false");
    // Creating the banner is enough to start its load; no load call is made. Revenue is reported
    // in the same frame, after the load.
    EXPECT_EQ(events, std::vector<std::string>({"banner loaded banner", "banner revenue banner"}));
    sdk.HideBanner("banner");
    EXPECT_FALSE(sdk.IsBannerShown("banner"));
    sdk.DestroyBanner("banner");
    EXPECT_FALSE(sdk.BannerExists("banner"));

    sdk.CreateBanner("banner", Engine::Sdk::AdMediationBannerPosition::BottomCenter);
    // Destroyed before any frame runs, while its load is still pending.
    sdk.DestroyBanner("banner");
    events.clear();
    Frame();
    EXPECT_TRUE(events.empty()) << "a destroyed banner's load raises nothing";
}

TEST_F(AdMediationSdkTest, CountsTheHandlersOfEachFormat) {
    EXPECT_EQ(sdk.InterstitialEvents.HandlerCount(), 6u);
    EXPECT_EQ(sdk.RewardedEvents.HandlerCount(), 2u);
    EXPECT_EQ(sdk.BannerEvents.HandlerCount(), 2u);
    // Dropping the subscription objects is what unsubscribes; there is no separate call.
    subscriptions.clear();
    EXPECT_EQ(sdk.InterstitialEvents.HandlerCount() + sdk.RewardedEvents.HandlerCount() +
                  sdk.BannerEvents.HandlerCount(),
              0u);
}

TEST_F(AdMediationSdkTest, TheConfigurationCarriesTheCountryCode) {
    sdk.SetCountryCode("DE");
    EXPECT_EQ(sdk.GetSdkConfiguration().countryCode, "DE");
}

} // namespace

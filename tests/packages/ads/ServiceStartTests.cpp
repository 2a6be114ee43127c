/*
 * Checks how the ads service starts, refuses to start and exposes its configuration, using an SDK
 * fake that records calls and handler counts. Initialize issues the SDK calls straight away but
 * its task completes after the initialised event, which needs a frame. Tests therefore look at the
 * calls before Frames and at the outcome after it. Settings decide which ad formats start, and a
 * disabled format answers a show request with Disabled. Some tests build a second service on the
 * same SDK, disposing of the earlier one first.
 */
#include "engine/core/Exceptions.h"
#include "engine/sdk/SdkCall.h"
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using namespace AdsTests;
using Engine::Sdk::SdkCall;
using Kelmora::Ads::AdsStatus;

namespace {

class ServiceStart : public AdsTest {};

TEST_F(ServiceStart, AdsOffCompletesAtOnceWithoutTouchingTheSdk) {
    auto settings = Settings();
    settings->adEnabled = false;
    init = Initialize(settings);

    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsInitialized());
    Engine::TaskHandle<Kelmora::Ads::AdsResult> shown = Engine::Start(service->ShowInterstitial(session.Token()));
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().status, AdsStatus::Disabled);
    // A refused show is still logged, once, in the same form as a real result.
    EXPECT_EQ(logger->Count("IAdsService interstitial result: Disabled"), 1);
    // The extra frames would reveal an SDK call that was merely delayed.
    Frames(3);
    EXPECT_TRUE(Sdk().Calls().empty());
}

TEST_F(ServiceStart, StartsTheSdkInOrderAndCompletesOnTheInitialisedEvent) {
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        auto settings = Settings();
        settings->isVerboseLoggingActing = verbose;
        // A service of its own for each pass, because verbose logging is passed to the SDK during
        // the start and must be tested with both values.
        auto fresh = std::make_shared<Kelmora::Ads::Applovin::ApplovinAdsService>(
            std::make_shared<Kelmora::Ads::Applovin::Modules::InterstitialModule>(logger),
            std::make_shared<Kelmora::Ads::Applovin::Modules::RewardModule>(logger),
            std::make_shared<Kelmora::Ads::Applovin::Modules::BannerModule>(),
            std::make_shared<Kelmora::Ads::Applovin::Result::ApplovinParser>(), logger);
        // The SDK's call list keeps growing across passes. In the second pass the entries of the
        // first, including its start and ad loads, lie before this index and are skipped in the
        // comparison.
        const std::size_t before = Sdk().Calls().size();
        Engine::TaskHandle<void> started =
            Engine::Start(fresh->Initialize(std::make_shared<Config>(settings, "u-1"), session.Token()));

        const std::vector<SdkCall> expected = {
            {"InitializeSdk", {}},
            {"SetUserId", {"u-1"}},
            {"SetHasUserConsent", {"True"}},
            {"SetVerboseLogging", {verbose ? "True" : "False"}},
        };
        // No frame has run since Start, so the four calls must all have been made synchronously
        // and in this order; the task itself is still waiting for the event.
        EXPECT_EQ(std::vector<SdkCall>(Sdk().Calls().begin() + static_cast<std::ptrdiff_t>(before), Sdk().Calls().end()),
                  expected);
        EXPECT_FALSE(started.IsCompleted());
        EXPECT_EQ(Sdk().OnSdkInitialized.HandlerCount(), 1u);

        Frames(1);

        EXPECT_TRUE(started.IsCompletedSuccessfully());
        EXPECT_TRUE(fresh->IsInitialized());
        // The start takes its handler off again once the event has arrived, so the count goes from
        // 1 back to 0 and a later event cannot reach a finished start.
        EXPECT_EQ(Sdk().OnSdkInitialized.HandlerCount(), 0u);
        fresh->Dispose();
    }
}

TEST_F(ServiceStart, ModulesStartInOrderAndOnlyWhenSwitchedOn) {
    auto settings = Settings();
    Ready(settings);

    const std::vector<std::string> lines = logger->Texts();
    // Stops the test here if lines are missing, since the indexing below would otherwise read past
    // the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Попытка загрузки рекламы типа InterstitialModule");
    EXPECT_EQ(lines[1], "Попытка загрузки рекламы типа RewardModule");
    // The banner module attaches its four handlers at the start, although no banner exists yet.
    EXPECT_EQ(Sdk().BannerEvents.HandlerCount(), 4u);
    EXPECT_TRUE(Sdk().Banners().empty()) << "nothing creates the banner before it is switched on";
}

TEST_F(ServiceStart, ARewardedFormatSwitchedOffIsNeverStarted) {
    auto settings = Settings();
    settings->rewardedEnabled = false;
    Ready(settings);

    auto shown = Engine::Start(service->ShowRewardedVideo(session.Token()));
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().first.status, AdsStatus::Disabled);
    EXPECT_FALSE(shown.Result().second);
    // A format that is switched off neither subscribes to events nor loads an ad, while the
    // interstitial beside it still loads once.
    EXPECT_EQ(Sdk().RewardedEvents.HandlerCount(), 0u);
    EXPECT_EQ(CallCount("LoadRewardedAd"), 0);
    EXPECT_EQ(CallCount("LoadInterstitial"), 1);
}

TEST_F(ServiceStart, AnSdkThatNeverInitialisesFailsWhenTheTokenEnds) {
    Sdk().ScriptNeverInitialize();
    init = Initialize(Settings());
    // The start has no limit that ends it within these frames; what ends it is the token.
    Frames(50);
    EXPECT_FALSE(init.IsCompleted());

    session.Cancel();

    ASSERT_TRUE(init.IsFaulted()) << "an abandoned start is a failure, not a cancellation";
    // Result rethrows the task's failure. The cancellation type is caught first, so the general
    // handler sees other failures only and can check the message.
    try {
        init.Result();
    } catch (const Engine::OperationCanceledException&) {
        FAIL() << "ended as a cancellation";
    } catch (const Engine::Exception& error) {
        EXPECT_EQ(error.Message(), "ApplovinAdsService: could not initialize");
    }
    EXPECT_FALSE(service->IsInitialized());
    // The handler is removed on the failing path too, so an event that came late would find no
    // abandoned start.
    EXPECT_EQ(Sdk().OnSdkInitialized.HandlerCount(), 0u);
}

TEST_F(ServiceStart, TheInitialisedEventComesAgainAfterEachStart) {
    Ready(Settings());
    // The first service has already used up its initialised event. The second start has to call
    // InitializeSdk again and receive a fresh event, or its task would hang.
    service->Dispose();
    auto again = std::make_shared<Kelmora::Ads::Applovin::ApplovinAdsService>(
        std::make_shared<Kelmora::Ads::Applovin::Modules::InterstitialModule>(logger),
        std::make_shared<Kelmora::Ads::Applovin::Modules::RewardModule>(logger),
        std::make_shared<Kelmora::Ads::Applovin::Modules::BannerModule>(),
        std::make_shared<Kelmora::Ads::Applovin::Result::ApplovinParser>(), logger);
    auto started = Engine::Start(again->Initialize(std::make_shared<Config>(Settings(), "u-1"), session.Token()));
    Frames(1);
    EXPECT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_EQ(CallCount("InitializeSdk"), 2);
    again->Dispose();
}

TEST_F(ServiceStart, GetConfigurationNeedsTheInitialisedSdk) {
    try {
        service->GetConfiguration();
        // Reached only when no exception was thrown.
        FAIL() << "gave a configuration";
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "MaxSdk is not initialized");
    }
    // The country is set before the start, so that the configuration read afterwards can carry it.
    Sdk().SetCountryCode("DE");
    Ready(Settings());

    EXPECT_EQ(service->GetConfiguration().countryCode, "DE");
}

TEST_F(ServiceStart, TheConfigurationTakesThePlatformsAdUnits) {
    struct Case {
        std::string platform;
        std::string inter;
        std::string reward;
        std::string bannerUnit;
    };
    // Android takes the units of its own settings block, while a desktop player gets the units the
    // fixture names as constants.
    for (const Case& c : {Case{"Android", "inter-android", "reward-android", "banner-android"},
                          Case{"LinuxPlayer", InterUnit, RewardUnit, BannerUnit}}) {
        // Starts from the current facts so that just the platform changes; the facts are global
        // and the last pass leaves LinuxPlayer set.
        Engine::ApplicationFacts facts = Engine::Application::facts();
        facts.platform = c.platform;
        Engine::Application::SetFacts(facts);
        Config config(Settings(), "u-1");
        EXPECT_EQ(config.InterstitialAdUnitId(), c.inter) << c.platform;
        EXPECT_EQ(config.RewardAdUnitId(), c.reward) << c.platform;
        EXPECT_EQ(config.BannerAdUnitId(), c.bannerUnit) << c.platform;
        EXPECT_EQ(config.UserId(), "u-1");
        EXPECT_EQ(config.TimeoutMS(), 5000);
    }
}

} // namespace

/*
 * Separates the defaults in code from the values in the shipped settings asset. A
 * default-constructed settings object has switches off, zero durations and empty ad units, so
 * usable values have to come from the asset. The second test loads that asset through the asset
 * database and pins its values.
 */
#include "engine/assets/AssetDatabase.h"
#include "packages/ads/Runtime/RegisterAdsTypes.h"
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using Kelmora::Ads::Applovin::ApplovinAdsSettings;

namespace {

TEST(ApplovinAdsSettings, TheCodeGivesNoValues) {
    const ApplovinAdsSettings settings;
    EXPECT_FALSE(settings.adEnabled || settings.interstitialEnabled || settings.rewardedEnabled ||
                 settings.bannerEnabled || settings.isVerboseLoggingActing);
    EXPECT_EQ(settings.interstitialRetryDurationMS + settings.rewardRetryDurationMS + settings.bannerRetryDurationMS +
                  settings.timeoutMS,
              0);
    EXPECT_TRUE(settings.android.interAdUnitId.empty() && settings.iOS.rewardAdUnitId.empty());
}

TEST(ApplovinAdsSettings, TheShippedAssetTurnsInterstitialsAndRewardedAdsOn) {
    // The runtime and the type registration come before the load, because the database has to know
    // the settings type to build it from JSON.
    Engine::EngineRuntime runtime;
    Kelmora::Ads::RegisterAdsTypes();
    // The source directory macro must expand to a string literal, since it is joined to the path
    // at compile time; the test thus reads the source tree's asset.
    auto database = std::make_shared<Engine::AssetDatabase>(KELMORA_SOURCE_DIR "/assets");
    auto settings = database->Load<ApplovinAdsSettings>("Settings/ApplovinAdsSettings.asset.json");

    EXPECT_EQ(settings->name(), "ApplovinAdsSettings");
    EXPECT_TRUE(settings->adEnabled);
    EXPECT_TRUE(settings->interstitialEnabled);
    EXPECT_TRUE(settings->rewardedEnabled);
    EXPECT_FALSE(settings->bannerEnabled);
    EXPECT_FALSE(settings->android.interAdUnitId.empty());
    EXPECT_FALSE(settings->iOS.rewardAdUnitId.empty());
    EXPECT_EQ(settings->interstitialRetryDurationMS, 5000);
    EXPECT_EQ(settings->rewardRetryDurationMS, 5000);
    EXPECT_EQ(settings->bannerRetryDurationMS, 5000);
    EXPECT_EQ(settings->timeoutMS, 30000);
    EXPECT_FALSE(settings->isVerboseLoggingActing);
}

} // namespace

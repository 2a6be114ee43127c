/*
 * Registers the fields of the ads settings asset and of its nested ad unit group with the engine's
 * type description, pairing each name with a member.
 */
#include "packages/ads/Runtime/Applovin/ApplovinAdsSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Ads::Applovin {

// Describes the group once for both the android and iOS fields, which share this type.
void ApplovinAdsSettings::AdUnitId::Describe(Engine::TypeDescription<AdUnitId>& type) {
    type.Field("bannerAdUnitId", &AdUnitId::bannerAdUnitId)
        .Field("interAdUnitId", &AdUnitId::interAdUnitId)
        .Field("rewardAdUnitId", &AdUnitId::rewardAdUnitId);
}

// The names are plain strings, so renaming a C++ member does not change them. A newly added
// setting needs its own entry here to be part of the description.
void ApplovinAdsSettings::Describe(Engine::TypeDescription<ApplovinAdsSettings>& type) {
    type.Field("adEnabled", &ApplovinAdsSettings::adEnabled)
        .Field("interstitialEnabled", &ApplovinAdsSettings::interstitialEnabled)
        .Field("rewardedEnabled", &ApplovinAdsSettings::rewardedEnabled)
        .Field("bannerEnabled", &ApplovinAdsSettings::bannerEnabled)
        .Field("android", &ApplovinAdsSettings::android)
        .Field("iOS", &ApplovinAdsSettings::iOS)
        .Field("interstitialRetryDurationMS", &ApplovinAdsSettings::interstitialRetryDurationMS)
        .Field("rewardRetryDurationMS", &ApplovinAdsSettings::rewardRetryDurationMS)
        .Field("bannerRetryDurationMS", &ApplovinAdsSettings::bannerRetryDurationMS)
        .Field("timeoutMS", &ApplovinAdsSettings::timeoutMS)
        .Field("isVerboseLoggingActing", &ApplovinAdsSettings::isVerboseLoggingActing);
}

} // namespace Kelmora::Ads::Applovin

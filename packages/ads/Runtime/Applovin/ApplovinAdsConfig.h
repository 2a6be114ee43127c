#pragma once

#include "engine/core/TypeName.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsSettings.h"
#include "packages/ads/Runtime/IAdsConfig.h"

#include <memory>
#include <string>

namespace Kelmora::Ads::Applovin {

// The ads service's configuration: from the settings asset (the android ad unit ids on the platform
// "Android", the iOS ones elsewhere) and the backend user id, or from all thirteen values.
class ApplovinAdsConfig : public IAdsConfig {
public:
    // Throws ArgumentNullException for null settings.
    ApplovinAdsConfig(const std::shared_ptr<ApplovinAdsSettings>& settings, std::string userId);
    ApplovinAdsConfig(bool adEnabled, bool interstitialEnabled, bool rewardedEnabled, bool bannerEnabled,
                      std::string interstitialAdUnitId, std::string rewardAdUnitId, std::string bannerAdUnitId,
                      std::int32_t interstitialRetryDurationMS, std::int32_t rewardRetryDurationMS,
                      std::int32_t bannerRetryDurationMS, std::int32_t timeoutMS, bool isVerboseLoggingActing,
                      std::string userId);

    bool AdEnabled() const override { return adEnabled; }
    bool InterstitialEnabled() const override { return interstitialEnabled; }
    bool RewardedEnabled() const override { return rewardedEnabled; }
    bool BannerEnabled() const override { return bannerEnabled; }
    const std::string& InterstitialAdUnitId() const override { return interstitialAdUnitId; }
    const std::string& RewardAdUnitId() const override { return rewardAdUnitId; }
    const std::string& BannerAdUnitId() const override { return bannerAdUnitId; }
    std::int32_t InterstitialRetryDurationMS() const override { return interstitialRetryDurationMS; }
    std::int32_t RewardRetryDurationMS() const override { return rewardRetryDurationMS; }
    std::int32_t BannerRetryDurationMS() const override { return bannerRetryDurationMS; }
    std::int32_t TimeoutMS() const override { return timeoutMS; }
    bool IsVerboseLoggingActing() const override { return isVerboseLoggingActing; }
    const std::string& UserId() const override { return userId; }

private:
    bool adEnabled;
    bool interstitialEnabled;
    bool rewardedEnabled;
    bool bannerEnabled;
    std::string interstitialAdUnitId;
    std::string rewardAdUnitId;
    std::string bannerAdUnitId;
    std::int32_t interstitialRetryDurationMS;
    std::int32_t rewardRetryDurationMS;
    std::int32_t bannerRetryDurationMS;
    std::int32_t timeoutMS;
    bool isVerboseLoggingActing;
    std::string userId;
};

} // namespace Kelmora::Ads::Applovin

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::ApplovinAdsConfig, "Kelmora.Ads.Applovin.ApplovinAdsConfig")

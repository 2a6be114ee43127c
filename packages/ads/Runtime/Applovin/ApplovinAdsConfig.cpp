#include "packages/ads/Runtime/Applovin/ApplovinAdsConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"

#include <utility>

namespace Kelmora::Ads::Applovin {

namespace {

const ApplovinAdsSettings& Checked(const std::shared_ptr<ApplovinAdsSettings>& settings) {
    if (!settings)
        throw Engine::ArgumentNullException("settings");
    return *settings;
}

const ApplovinAdsSettings::AdUnitId& PlatformUnits(const ApplovinAdsSettings& settings) {
    return Engine::Application::platform() == "Android" ? settings.android : settings.iOS;
}

} // namespace

ApplovinAdsConfig::ApplovinAdsConfig(const std::shared_ptr<ApplovinAdsSettings>& settings, std::string userId)
    : ApplovinAdsConfig(Checked(settings).adEnabled, settings->interstitialEnabled, settings->rewardedEnabled,
                        settings->bannerEnabled, PlatformUnits(*settings).interAdUnitId,
                        PlatformUnits(*settings).rewardAdUnitId, PlatformUnits(*settings).bannerAdUnitId,
                        settings->interstitialRetryDurationMS, settings->rewardRetryDurationMS,
                        settings->bannerRetryDurationMS, settings->timeoutMS, settings->isVerboseLoggingActing,
                        std::move(userId)) {}

ApplovinAdsConfig::ApplovinAdsConfig(bool adEnabled, bool interstitialEnabled, bool rewardedEnabled,
                                     bool bannerEnabled, std::string interstitialAdUnitId, std::string rewardAdUnitId,
                                     std::string bannerAdUnitId, std::int32_t interstitialRetryDurationMS,
                                     std::int32_t rewardRetryDurationMS, std::int32_t bannerRetryDurationMS,
                                     std::int32_t timeoutMS, bool isVerboseLoggingActing, std::string userId)
    : adEnabled(adEnabled), interstitialEnabled(interstitialEnabled), rewardedEnabled(rewardedEnabled),
      bannerEnabled(bannerEnabled), interstitialAdUnitId(std::move(interstitialAdUnitId)),
      rewardAdUnitId(std::move(rewardAdUnitId)), bannerAdUnitId(std::move(bannerAdUnitId)),
      interstitialRetryDurationMS(interstitialRetryDurationMS), rewardRetryDurationMS(rewardRetryDurationMS),
      bannerRetryDurationMS(bannerRetryDurationMS), timeoutMS(timeoutMS),
      isVerboseLoggingActing(isVerboseLoggingActing), userId(std::move(userId)) {}

} // namespace Kelmora::Ads::Applovin

#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/ads/Runtime/AdsConfiguration.h"
#include "packages/ads/Runtime/AdsResult.h"
#include "packages/ads/Runtime/IAdsConfig.h"

#include <memory>
#include <utility>

namespace Kelmora::Ads {

// The game's advertising: interstitials, rewarded videos and a banner. Every operation passes a gate
// (ads enabled, service initialised, format enabled) and reports an AdsResult.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsBannerActive() const = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual bool IsRewardedLoaded() = 0;
    virtual Engine::Task<void> Initialize(std::shared_ptr<IAdsConfig> config, Engine::CancellationToken token) = 0;
    virtual Engine::Task<AdsResult> ShowInterstitial(Engine::CancellationToken token) = 0;
    // The result and whether the user earned the reward.
    virtual Engine::Task<std::pair<AdsResult, bool>> ShowRewardedVideo(Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> SwitchBanner(Engine::CancellationToken token) = 0;
    virtual AdsConfiguration GetConfiguration() = 0;
};

} // namespace Kelmora::Ads

ENGINE_TYPE_NAME(Kelmora::Ads::IAdsService, "Kelmora.Ads.IAdsService")

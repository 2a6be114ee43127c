#pragma once

#include "engine/core/CancellationTokenRegistration.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/ads/Runtime/Applovin/Modules/BannerModule.h"
#include "packages/ads/Runtime/Applovin/Modules/InterstitialModule.h"
#include "packages/ads/Runtime/Applovin/Modules/RewardModule.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinParser.h"
#include "packages/ads/Runtime/IAdsService.h"
#include "packages/logger/IClientLogger.h"

#include <memory>
#include <utility>

namespace Kelmora::Ads::Applovin {

// The ads service over the mediation SDK. Initialize starts the SDK with the configuration and waits,
// without a time limit of its own, for the SDK's initialised event; then it initialises the enabled
// modules (interstitial, rewarded, banner) with the session token as their base token. When the token
// ends first, Initialize fails with Engine::Exception "ApplovinAdsService: could not initialize", whose
// inner exception is the cancellation. Must be owned by a std::shared_ptr. Main thread only.
class ApplovinAdsService : public IAdsService,
                           public Engine::IDisposable,
                           public std::enable_shared_from_this<ApplovinAdsService> {
public:
    using Interfaces = Engine::DI::Interfaces<IAdsService>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Modules::InterstitialModule>, std::shared_ptr<Modules::RewardModule>,
                                      std::shared_ptr<Modules::BannerModule>, std::shared_ptr<Result::ApplovinParser>,
                                      std::shared_ptr<Logger::IClientLogger>>;

    ApplovinAdsService(std::shared_ptr<Modules::InterstitialModule> interstitialModule,
                       std::shared_ptr<Modules::RewardModule> rewardModule,
                       std::shared_ptr<Modules::BannerModule> bannerModule,
                       std::shared_ptr<Result::ApplovinParser> parser, std::shared_ptr<Logger::IClientLogger> logger);

    bool IsInitialized() const override { return isInitialized; }
    bool IsBannerActive() const override { return isBannerActive; }
    bool IsInterstitialLoaded() override { return interstitialModule->IsLoaded(); }
    bool IsRewardedLoaded() override { return rewardModule->IsLoaded(); }
    Engine::Task<void> Initialize(std::shared_ptr<IAdsConfig> config, Engine::CancellationToken token) override;
    Engine::Task<AdsResult> ShowInterstitial(Engine::CancellationToken token) override;
    Engine::Task<std::pair<AdsResult, bool>> ShowRewardedVideo(Engine::CancellationToken token) override;
    Engine::Task<void> SwitchBanner(Engine::CancellationToken token) override;
    // Throws InvalidOperationException "MaxSdk is not initialized" before initialisation.
    AdsConfiguration GetConfiguration() override;
    // Opens the SDK's mediation debugger once initialised.
    void ShowMediationDebugger();
    // Clears IsInitialized.
    void Dispose() override { isInitialized = false; }

private:
    // Closed (false) with Disabled when ads are off or the format is off, with AdsServiceIsNotLoaded
    // before initialisation (and before any configuration was given).
    std::pair<bool, AdsResult> ShouldPlayAds(bool moduleState) const;

    static Engine::Task<void> Start(std::shared_ptr<ApplovinAdsService> self, std::shared_ptr<IAdsConfig> config,
                                    Engine::CancellationToken token);
    static Engine::Task<AdsResult> PlayInterstitial(std::shared_ptr<ApplovinAdsService> self,
                                                    Engine::CancellationToken token);
    static Engine::Task<std::pair<AdsResult, bool>> PlayRewarded(std::shared_ptr<ApplovinAdsService> self,
                                                                 Engine::CancellationToken token);
    // The SDK's initialised event as a task, cut short (cancelled) when `token` ends. The handler and the
    // registration hold the completion source; the waiting frame holds only the task.
    struct InitializedWait {
        Engine::Task<void> task;
        Engine::EventSubscription subscription;
        Engine::CancellationTokenRegistration registration;
    };
    static InitializedWait WaitForInitialized(Engine::Sdk::AdMediationSdk& sdk, Engine::CancellationToken token);
    void InitializeModules(Engine::CancellationToken token);
    // A task that is done: the banner switch does its work in the call.
    static Engine::Task<void> Switched();

    std::shared_ptr<Modules::InterstitialModule> interstitialModule;
    std::shared_ptr<Modules::RewardModule> rewardModule;
    std::shared_ptr<Modules::BannerModule> bannerModule;
    std::shared_ptr<Result::ApplovinParser> parser;
    std::shared_ptr<Logger::IClientLogger> logger;
    std::shared_ptr<IAdsConfig> config;
    bool isInitialized = false;
    bool isBannerActive = false;
};

} // namespace Kelmora::Ads::Applovin

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::ApplovinAdsService, "Kelmora.Ads.Applovin.ApplovinAdsService")

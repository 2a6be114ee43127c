/*
 * Puts the ads service contract on top of three format modules and the mediation SDK. Initialize
 * stores the configuration, starts the SDK, waits for its initialised event and only then sets up
 * the enabled modules and opens the service. Interstitial, rewarded and banner requests first pass
 * ShouldPlayAds, which reads the stored configuration and isInitialized. Shows then go to their
 * module, and the parser turns the module's result into the one callers receive. Initialize must
 * therefore finish before a show can reach a module.
 */
#include "packages/ads/Runtime/Applovin/ApplovinAdsService.h"

#include "engine/core/CancellationTokenRegistration.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/tasks/CompletionSource.h"

#include <exception>

namespace Kelmora::Ads::Applovin {

using Engine::Sdk::AdMediationSdk;

ApplovinAdsService::ApplovinAdsService(std::shared_ptr<Modules::InterstitialModule> interstitialModule,
                                       std::shared_ptr<Modules::RewardModule> rewardModule,
                                       std::shared_ptr<Modules::BannerModule> bannerModule,
                                       std::shared_ptr<Result::ApplovinParser> parser,
                                       std::shared_ptr<Logger::IClientLogger> logger)
    : interstitialModule(std::move(interstitialModule)), rewardModule(std::move(rewardModule)),
      bannerModule(std::move(bannerModule)), parser(std::move(parser)), logger(std::move(logger)) {
    // The parameters have the same names as the members and were moved from above, so the checks
    // go through this-> to read the stored pointers.
    if (!this->interstitialModule || !this->rewardModule || !this->bannerModule || !this->parser || !this->logger)
        throw Engine::ArgumentNullException("modules");
}

// A null configuration throws from the call itself, before a task exists. The static coroutine
// receives a shared_ptr to the service, so its frame keeps the service alive while it waits.
Engine::Task<void> ApplovinAdsService::Initialize(std::shared_ptr<IAdsConfig> config, Engine::CancellationToken token) {
    if (!config)
        throw Engine::ArgumentNullException("config");
    return Start(shared_from_this(), std::move(config), std::move(token));
}

Engine::Task<void> ApplovinAdsService::Start(std::shared_ptr<ApplovinAdsService> self,
                                             std::shared_ptr<IAdsConfig> config, Engine::CancellationToken token) {
    // Stored before the AdEnabled test: with ads off the method ends here and isInitialized stays
    // false, and ShouldPlayAds needs the configuration to report ads that are off rather than a
    // service that is not loaded.
    self->config = config;
    if (!config->AdEnabled())
        co_return;

    AdMediationSdk& sdk = AdMediationSdk::Current();
    // Subscribing comes before InitializeSdk, so an initialised event raised during that call is
    // not missed.
    InitializedWait initialized = WaitForInitialized(sdk, token);
    sdk.InitializeSdk();
    sdk.SetUserId(config->UserId());
    sdk.SetHasUserConsent(true);
    sdk.SetVerboseLogging(config->IsVerboseLoggingActing());

    // The cancellation is kept rather than rethrown at once, so that the registration and the
    // subscription are disposed on both the initialised and the cancelled path before the method
    // goes on or fails.
    std::exception_ptr abandoned;
    try {
        co_await std::move(initialized.task);
    } catch (const Engine::OperationCanceledException&) {
        abandoned = std::current_exception();
    }
    initialized.registration.Dispose();
    initialized.subscription.Dispose();
    if (abandoned)
        throw Engine::Exception("ApplovinAdsService: could not initialize", abandoned);

    // The flag is set last: until the modules have their ad units and handlers, ShouldPlayAds
    // refuses shows, and if a module's Initialize throws, the service stays closed.
    self->InitializeModules(token);
    self->isInitialized = true;
}

ApplovinAdsService::InitializedWait ApplovinAdsService::WaitForInitialized(AdMediationSdk& sdk,
                                                                          Engine::CancellationToken token) {
    // Both callbacks complete the same source, one as a result and one as cancelled. The TrySet
    // calls let the first one win, so an event and a token ending close together do no harm.
    Engine::CompletionSource<> initialized;
    InitializedWait wait;
    wait.task = initialized.Task();
    wait.subscription = sdk.OnSdkInitialized.Subscribe(
        [initialized](Engine::Sdk::AdMediationSdkConfiguration) mutable { initialized.TrySetResult(); });
    wait.registration = token.Register([initialized]() mutable { initialized.TrySetCanceled(); });
    return wait;
}

// A format that is off gets no Initialize call, so its module has no ad unit, no handlers and no
// running load. The same flags close the gate in ShouldPlayAds for that format.
void ApplovinAdsService::InitializeModules(Engine::CancellationToken token) {
    if (config->InterstitialEnabled())
        interstitialModule->Initialize(config->InterstitialAdUnitId(), config->InterstitialRetryDurationMS(),
                                       config->TimeoutMS(), token);
    if (config->RewardedEnabled())
        rewardModule->Initialize(config->RewardAdUnitId(), config->RewardRetryDurationMS(), config->TimeoutMS(),
                                 token);
    if (config->BannerEnabled())
        bannerModule->Initialize(config->BannerAdUnitId(), config->BannerRetryDurationMS(), config->TimeoutMS(),
                                 token);
}

std::pair<bool, AdsResult> ApplovinAdsService::ShouldPlayAds(bool moduleState) const {
    AdsResult result;
    // Tested before isInitialized because Initialize never sets that flag when ads are off.
    // Example: with AdEnabled false the result keeps its default status; with no configuration yet
    // this test is skipped and the next one gives AdsServiceIsNotLoaded.
    if (config && !config->AdEnabled())
        return {false, result};
    // Also the state after Dispose, which clears the flag: later shows are refused here.
    if (!isInitialized) {
        result.status = AdsStatus::AdsServiceIsNotLoaded;
        return {false, result};
    }
    return {moduleState, result};
}

Engine::Task<AdsResult> ApplovinAdsService::ShowInterstitial(Engine::CancellationToken token) {
    return PlayInterstitial(shared_from_this(), std::move(token));
}

Engine::Task<AdsResult> ApplovinAdsService::PlayInterstitial(std::shared_ptr<ApplovinAdsService> self,
                                                             Engine::CancellationToken token) {
    // The argument is evaluated before ShouldPlayAds can refuse, so a missing configuration has to
    // be handled here; it counts as the format being off.
    const std::pair<bool, AdsResult> gate =
        self->ShouldPlayAds(self->config && self->config->InterstitialEnabled());
    if (!gate.first) {
        self->logger->Log("IAdsService interstitial result: " + ToString(gate.second.status));
        co_return gate.second;
    }
    std::shared_ptr<Modules::InterstitialModule> module = self->interstitialModule;
    const Result::ApplovinAdsResult shown = co_await module->ShowInterstitial(token);
    self->logger->Log("IAdsService interstitial result: " + ToString(shown.status));
    co_return self->parser->Parse(shown);
}

Engine::Task<std::pair<AdsResult, bool>> ApplovinAdsService::ShowRewardedVideo(Engine::CancellationToken token) {
    return PlayRewarded(shared_from_this(), std::move(token));
}

Engine::Task<std::pair<AdsResult, bool>> ApplovinAdsService::PlayRewarded(std::shared_ptr<ApplovinAdsService> self,
                                                                         Engine::CancellationToken token) {
    const std::pair<bool, AdsResult> gate = self->ShouldPlayAds(self->config && self->config->RewardedEnabled());
    if (!gate.first) {
        self->logger->Log("IAdsService reward result: " + ToString(gate.second.status));
        // A refused show always pairs its status with false; otherwise the second value is passed
        // on from the module unchanged.
        co_return std::pair<AdsResult, bool>(gate.second, false);
    }
    std::shared_ptr<Modules::RewardModule> module = self->rewardModule;
    const Modules::RewardModule::ShowResult shown = co_await module->ShowReward(token);
    self->logger->Log(
        Engine::Format("{0} reward result: ({1}, {2})", "IAdsService", ToString(shown.first.status), shown.second));
    co_return std::pair<AdsResult, bool>(self->parser->Parse(shown.first), shown.second);
}

// The token is linked into the banner's refresh loop, which goes on after the returned task is
// done, so ending the token later still stops the retries.
Engine::Task<void> ApplovinAdsService::SwitchBanner(Engine::CancellationToken token) {
    const std::pair<bool, AdsResult> gate = ShouldPlayAds(config && config->BannerEnabled());
    if (gate.first) {
        // The flag records what was asked for, not whether a banner has loaded, since Refresh does
        // not wait. Example: from false, the first call sets true and refreshes, the second sets
        // false and hides. A closed gate leaves the flag as it is.
        const bool wasActive = isBannerActive;
        isBannerActive = !isBannerActive;
        if (wasActive)
            bannerModule->Hide();
        else
            bannerModule->Refresh(token);
    }
    logger->Log("IAdsService banner result: " + ToString(gate.second.status));
    return Switched();
}

Engine::Task<void> ApplovinAdsService::Switched() {
    co_return;
}

AdsConfiguration ApplovinAdsService::GetConfiguration() {
    if (!isInitialized)
        throw Engine::InvalidOperationException("MaxSdk is not initialized");
    return parser->CreateConfiguration();
}

void ApplovinAdsService::ShowMediationDebugger() {
    if (isInitialized)
        AdMediationSdk::Current().ShowMediationDebugger();
}

} // namespace Kelmora::Ads::Applovin

/*
 * Loads interstitials in the background and shows one on request. SDK events complete two sources:
 * loadingTask for the load in progress and displayTask for the show in progress.
 * InitializeInternal attaches the handlers and starts the loader; a show uses up the loaded ad,
 * and AwaitShow starts the loader again once the display has ended.
 */
#include "packages/ads/Runtime/Applovin/Modules/InterstitialModule.h"

#include "engine/core/Exceptions.h"
#include "engine/sdk/AdMediationSdk.h"
#include "packages/ads/Runtime/Applovin/Modules/FullScreenModuleSteps.h"
#include "packages/ads/Runtime/Applovin/Modules/ModuleLoaderData.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinAdsResult.h"

#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

using Engine::Sdk::AdMediationAdInfo;
using Engine::Sdk::AdMediationErrorInfo;
using Engine::Sdk::AdMediationSdk;
using Result::ApplovinAdsResult;
using Result::StatusOnly;

InterstitialModule::InterstitialModule(std::shared_ptr<Logger::IClientLogger> logger) : logger(std::move(logger)) {
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

void InterstitialModule::InitializeInternal() {
    auto& events = AdMediationSdk::Current().InterstitialEvents;
    // The handlers capture a bare this, so they must be detached before the module goes away.
    handlers.push_back(events.OnAdLoaded.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        // Set before the task completes, so code resumed by the completion already sees the ad as
        // loaded.
        isLoaded = true;
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt));
    }));
    // A failure is a normal result, not an exception, so the loader reads the status and tries
    // again after its interval.
    handlers.push_back(events.OnAdLoadFailed.Subscribe([this](const std::string&, AdMediationErrorInfo error) {
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::FailedToLoad, std::nullopt, std::move(error)));
    }));
    handlers.push_back(events.OnAdDisplayed.Subscribe([](const std::string&, AdMediationAdInfo) {}));
    handlers.push_back(events.OnAdDisplayFailed.Subscribe(
        [this](const std::string&, AdMediationErrorInfo error, AdMediationAdInfo info) {
            displayTask.TrySetResult(ApplovinAdsResult(AdsStatus::FailedToDisplay, std::move(info), std::move(error)));
        }));
    // A show counts as Complete when the ad is hidden, not when it appears, so ShowInterstitial's
    // caller waits until the ad is closed.
    handlers.push_back(events.OnAdHidden.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        displayTask.TrySetResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt));
    }));
    handlers.push_back(events.OnAdClicked.Subscribe([](const std::string&, AdMediationAdInfo) {}));

    // Created after the handlers are attached, so the first load's events find them. The base
    // token is given to both the load operation and the retry loop, and its end stops either one.
    adLoader = std::make_unique<AdModuleLoader>(
        logger,
        LoaderDataFor(SelfAs<InterstitialModule>(), "InterstitialModule", "LoadInterstitial",
                      &InterstitialModule::LoadInterstitial, baseToken, timeToRetryLoading),
        baseToken);
    adLoader->Load();
}

// The module's own flag is tested first, so the SDK is not asked before an ad has loaded. The SDK
// check then covers an ad that is no longer ready although the flag is still set.
bool InterstitialModule::IsLoaded() {
    return isLoaded && AdMediationSdk::Current().IsInterstitialReady(adUnitId);
}

Engine::Task<ApplovinAdsResult> InterstitialModule::LoadInterstitial(Engine::CancellationToken token) {
    return Load(SelfAs<InterstitialModule>(), std::move(token));
}

Engine::Task<ApplovinAdsResult> InterstitialModule::ShowInterstitial(Engine::CancellationToken token) {
    return Show(SelfAs<InterstitialModule>(), std::move(token));
}

void InterstitialModule::Dispose() {
    DetachHandlers();
}

Engine::Task<ApplovinAdsResult> InterstitialModule::Load(std::shared_ptr<InterstitialModule> self, Engine::CancellationToken token) {
    return LoadAd(std::move(self), std::move(token));
}

void InterstitialModule::RequestLoad() {
    AdMediationSdk::Current().LoadInterstitial(adUnitId);
}

Engine::Task<ApplovinAdsResult> InterstitialModule::Show(std::shared_ptr<InterstitialModule> self,
                                                         Engine::CancellationToken token) {
    // Refused before any state changes, so a show already in progress keeps its displayTask.
    if (!self->IsLoaded())
        co_return StatusOnly(AdsStatus::AdsIsNotLoaded);
    // An ad is shown once: a second call during the display gets AdsIsNotLoaded, until OnAdLoaded
    // sets the flag again.
    self->isLoaded = false;
    // The new source must exist before the SDK is asked to show, because a display failure may be
    // reported during that call.
    self->displayTask = Engine::CompletionSource<ApplovinAdsResult>();
    Engine::Task<ApplovinAdsResult> display = self->displayTask.Task();
    AdMediationSdk::Current().ShowInterstitial(self->adUnitId);
    // Ownership moves into AwaitShow, which lets go of it before waiting; self is empty after this
    // line and must not be used.
    ApplovinAdsResult result = co_await AwaitShow(std::move(self), std::move(display), std::move(token));
    co_return result;
}

// Called when a show is cancelled or runs out of time. The first outcome stands: after Timeout, a
// later OnAdHidden for the same show changes nothing. If the module is gone, the call does
// nothing.
void InterstitialModule::CompleteShow(const std::weak_ptr<InterstitialModule>& weak, AdsStatus status) {
    if (auto module = weak.lock())
        module->displayTask.TrySetResult(StatusOnly(status));
}

} // namespace Kelmora::Ads::Applovin::Modules

/*
 * Turns the mediation SDK's rewarded-ad events into results that callers can await.
 * InitializeInternal subscribes the handlers and then starts the loader; from there load events
 * complete loadingTask, and the hidden and display-failed events complete rewardTask. isLoaded and
 * isRewardGranted carry state from those events into a show. A show uses up the loaded ad, so
 * another load event must arrive before the next show can start.
 */
#include "packages/ads/Runtime/Applovin/Modules/RewardModule.h"

#include "engine/core/Exceptions.h"
#include "engine/sdk/AdMediationSdk.h"
#include "packages/ads/Runtime/Applovin/Modules/FullScreenModuleSteps.h"
#include "packages/ads/Runtime/Applovin/Modules/ModuleLoaderData.h"

namespace Kelmora::Ads::Applovin::Modules {

using Engine::Sdk::AdMediationAdInfo;
using Engine::Sdk::AdMediationErrorInfo;
using Engine::Sdk::AdMediationReward;
using Engine::Sdk::AdMediationSdk;
using Result::ApplovinAdsResult;
using Result::StatusOnly;

namespace {

// For shows that end without an SDK event behind them: nothing was loaded, or CompleteShow ended
// the wait.
RewardModule::ShowResult Unrewarded(AdsStatus status) {
    return RewardModule::ShowResult(StatusOnly(status), false);
}

} // namespace

RewardModule::RewardModule(std::shared_ptr<Logger::IClientLogger> logger) : logger(std::move(logger)) {
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

void RewardModule::InitializeInternal() {
    auto& events = AdMediationSdk::Current().RewardedEvents;
    // The flag is set before the source completes, so code resumed by the result already finds it
    // true.
    handlers.push_back(events.OnAdLoaded.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        isLoaded = true;
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt));
    }));
    handlers.push_back(events.OnAdLoadFailed.Subscribe([this](const std::string&, AdMediationErrorInfo error) {
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::FailedToLoad, std::nullopt, std::move(error)));
    }));
    // The reward is given as false here whatever isRewardGranted holds.
    handlers.push_back(events.OnAdDisplayFailed.Subscribe(
        [this](const std::string&, AdMediationErrorInfo error, AdMediationAdInfo info) {
            rewardTask.TrySetResult(
                ShowResult(ApplovinAdsResult(AdsStatus::FailedToDisplay, std::move(info), std::move(error)), false));
        }));
    handlers.push_back(events.OnAdDisplayed.Subscribe([](const std::string&, AdMediationAdInfo) {}));
    // Closing the ad ends the show with the flag as it stands: reward then hidden gives true,
    // hidden alone gives false. If CompleteShow has already set a result, TrySetResult leaves that
    // one in place.
    handlers.push_back(events.OnAdHidden.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        rewardTask.TrySetResult(
            ShowResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt), isRewardGranted));
    }));
    handlers.push_back(events.OnAdClicked.Subscribe([](const std::string&, AdMediationAdInfo) {}));
    handlers.push_back(events.OnAdReceivedReward.Subscribe(
        [this](const std::string&, AdMediationReward, AdMediationAdInfo) { isRewardGranted = true; }));

    // Created and started only after the handlers are attached, so the first load cannot finish
    // unheard.
    adLoader = std::make_unique<AdModuleLoader>(logger,
                                                LoaderDataFor(SelfAs<RewardModule>(), "RewardModule", "LoadReward",
                                                              &RewardModule::LoadReward, baseToken, timeToRetryLoading),
                                                baseToken);
    adLoader->Load();
}

bool RewardModule::IsLoaded() {
    // Both must agree: the flag drops as soon as a show starts, and the SDK can still report that
    // the ad is not ready.
    return isLoaded && AdMediationSdk::Current().IsRewardedAdReady(adUnitId);
}

Engine::Task<ApplovinAdsResult> RewardModule::LoadReward(Engine::CancellationToken token) {
    return Load(SelfAs<RewardModule>(), std::move(token));
}

Engine::Task<RewardModule::ShowResult> RewardModule::ShowReward(Engine::CancellationToken token) {
    return Show(SelfAs<RewardModule>(), std::move(token));
}

// The handlers capture a bare `this`, so they must be detached before the module is destroyed.
void RewardModule::Dispose() {
    reloadableTokenSource.Dispose();
    DetachHandlers();
}

Engine::Task<ApplovinAdsResult> RewardModule::Load(std::shared_ptr<RewardModule> self, Engine::CancellationToken token) {
    return LoadAd(std::move(self), std::move(token));
}

void RewardModule::RequestLoad() {
    AdMediationSdk::Current().LoadRewardedAd(adUnitId);
}

// A coroutine that takes the module as a shared pointer, so the module stays alive while the show
// is being set up.
Engine::Task<RewardModule::ShowResult> RewardModule::Show(std::shared_ptr<RewardModule> self,
                                                          Engine::CancellationToken token) {
    if (!self->IsLoaded())
        co_return Unrewarded(AdsStatus::AdsIsNotLoaded);
    // Cleared before the SDK call, so a second show started meanwhile gets AdsIsNotLoaded unless a
    // new ad has loaded. The reward flag is reset too, or a reward from the previous show would
    // count for this one.
    self->isLoaded = false;
    self->isRewardGranted = false;
    // The new source and its task must exist before ShowRewardedAd, so that an event raised during
    // that call completes this show.
    self->rewardTask = Engine::CompletionSource<ShowResult>();
    Engine::Task<ShowResult> display = self->rewardTask.Task();
    AdMediationSdk::Current().ShowRewardedAd(self->adUnitId);
    // `self` is moved away here and must not be used afterwards.
    ShowResult result = co_await AwaitShow(std::move(self), std::move(display), std::move(token));
    co_return result;
}

// Takes a weak pointer so that a late callback does nothing once the module is gone; a show that
// already has its result keeps it.
void RewardModule::CompleteShow(const std::weak_ptr<RewardModule>& weak, AdsStatus status) {
    if (auto module = weak.lock())
        module->rewardTask.TrySetResult(Unrewarded(status));
}

} // namespace Kelmora::Ads::Applovin::Modules

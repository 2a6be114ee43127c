#include "packages/ads/Runtime/Applovin/Modules/RewardModule.h"

#include "engine/core/Exceptions.h"
#include "engine/sdk/AdMediationSdk.h"
#include "packages/ads/Runtime/Applovin/Modules/ModuleAwaits.h"
#include "packages/ads/Runtime/Applovin/Modules/ModuleLoaderData.h"

namespace Kelmora::Ads::Applovin::Modules {

using Engine::Sdk::AdMediationAdInfo;
using Engine::Sdk::AdMediationErrorInfo;
using Engine::Sdk::AdMediationReward;
using Engine::Sdk::AdMediationSdk;
using Result::ApplovinAdsResult;

namespace {

RewardModule::ShowResult Unrewarded(AdsStatus status) {
    return RewardModule::ShowResult(ApplovinAdsResult(status, std::nullopt, std::nullopt), false);
}

} // namespace

RewardModule::RewardModule(std::shared_ptr<Logger::IClientLogger> logger) : logger(std::move(logger)) {
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

void RewardModule::InitializeInternal() {
    auto& events = AdMediationSdk::Current().RewardedEvents;
    handlers.push_back(events.OnAdLoaded.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        isLoaded = true;
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt));
    }));
    handlers.push_back(events.OnAdLoadFailed.Subscribe([this](const std::string&, AdMediationErrorInfo error) {
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::FailedToLoad, std::nullopt, std::move(error)));
    }));
    handlers.push_back(events.OnAdDisplayFailed.Subscribe(
        [this](const std::string&, AdMediationErrorInfo error, AdMediationAdInfo info) {
            rewardTask.TrySetResult(
                ShowResult(ApplovinAdsResult(AdsStatus::FailedToDisplay, std::move(info), std::move(error)), false));
        }));
    handlers.push_back(events.OnAdDisplayed.Subscribe([](const std::string&, AdMediationAdInfo) {}));
    handlers.push_back(events.OnAdHidden.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        rewardTask.TrySetResult(
            ShowResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt), isRewardGranted));
    }));
    handlers.push_back(events.OnAdClicked.Subscribe([](const std::string&, AdMediationAdInfo) {}));
    handlers.push_back(events.OnAdReceivedReward.Subscribe(
        [this](const std::string&, AdMediationReward, AdMediationAdInfo) { isRewardGranted = true; }));

    adLoader = std::make_unique<AdModuleLoader>(logger,
                                                LoaderDataFor(SelfAs<RewardModule>(), "RewardModule", "LoadReward",
                                                              &RewardModule::LoadReward, baseToken, timeToRetryLoading),
                                                baseToken);
    adLoader->Load();
}

bool RewardModule::IsLoaded() {
    return isLoaded && AdMediationSdk::Current().IsRewardedAdReady(adUnitId);
}

Engine::Task<ApplovinAdsResult> RewardModule::LoadReward(Engine::CancellationToken token) {
    return Load(SelfAs<RewardModule>(), std::move(token));
}

Engine::Task<RewardModule::ShowResult> RewardModule::ShowReward(Engine::CancellationToken token) {
    return Show(SelfAs<RewardModule>(), std::move(token));
}

void RewardModule::Dispose() {
    reloadableTokenSource.Dispose();
    DetachHandlers();
}

Engine::Task<ApplovinAdsResult> RewardModule::Load(std::shared_ptr<RewardModule> self,
                                                   Engine::CancellationToken token) {
    self->loadingTask = Engine::CompletionSource<ApplovinAdsResult>();
    AdMediationSdk::Current().LoadRewardedAd(self->adUnitId);
    ApplovinAdsResult result = co_await AwaitUnlessCancelled(
        self->loadingTask, token, ApplovinAdsResult(AdsStatus::AdsIsNotLoaded, std::nullopt, std::nullopt));
    co_return result;
}

Engine::Task<RewardModule::ShowResult> RewardModule::Show(std::shared_ptr<RewardModule> self,
                                                          Engine::CancellationToken token) {
    if (!self->IsLoaded())
        co_return Unrewarded(AdsStatus::AdsIsNotLoaded);
    self->isLoaded = false;
    self->isRewardGranted = false;
    self->rewardTask = Engine::CompletionSource<ShowResult>();
    AdMediationSdk::Current().ShowRewardedAd(self->adUnitId);
    self->reloadableTokenSource.CancelAndReload(std::vector<Engine::CancellationToken>{token});

    AdModuleLoader* loader = self->adLoader.get();
    std::function<void()> restartLoader = [loader] { loader->Load(); };
    ShowResult result = co_await AwaitDisplay(self->rewardTask, self->reloadableTokenSource.Token(),
                                              Unrewarded(AdsStatus::Cancelled), Unrewarded(AdsStatus::Timeout),
                                              self->timeout, std::move(restartLoader));
    co_return result;
}

} // namespace Kelmora::Ads::Applovin::Modules

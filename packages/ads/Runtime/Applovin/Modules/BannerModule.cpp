/*
 * Creates the banner through the SDK and creates it again after a delay while loads fail. SDK
 * events complete loadingTask, which the current pass of RefreshLoop awaits. Refresh and Hide
 * steer that loop through refreshTokenSource, and the loop holds the module only weakly between
 * passes.
 */
#include "packages/ads/Runtime/Applovin/Modules/BannerModule.h"

#include "engine/sdk/AdMediationSdk.h"
#include "engine/tasks/Waits.h"
#include "packages/ads/Runtime/Applovin/Modules/ModuleAwaits.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Kelmora::Ads::Applovin::Modules {

using Engine::Sdk::AdMediationAdInfo;
using Engine::Sdk::AdMediationErrorInfo;
using Engine::Sdk::AdMediationSdk;
using Result::ApplovinAdsResult;
using Result::StatusOnly;

namespace {

// An empty text counts as blank, since all_of is true for an empty range. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// The loaded and load-failed handlers capture a bare this, so the subscriptions must be dropped
// while the module still exists; Dispose does that.
void BannerModule::InitializeInternal() {
    auto& events = AdMediationSdk::Current().BannerEvents;
    handlers.push_back(events.OnAdClicked.Subscribe([](const std::string&, AdMediationAdInfo) {}));
    handlers.push_back(events.OnAdLoaded.Subscribe([this](const std::string&, AdMediationAdInfo info) {
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::Complete, std::move(info), std::nullopt));
    }));
    handlers.push_back(events.OnAdLoadFailed.Subscribe([this](const std::string&, AdMediationErrorInfo error) {
        loadingTask.TrySetResult(ApplovinAdsResult(AdsStatus::FailedToLoad, std::nullopt, std::move(error)));
    }));
    handlers.push_back(events.OnAdRevenuePaid.Subscribe([](const std::string&, AdMediationAdInfo) {}));
}

void BannerModule::Refresh(Engine::CancellationToken token) {
    // Cancels the previous loop before the new one takes its token, so two loops do not go on
    // creating the same banner.
    refreshTokenSource.CancelAndReload(std::vector<Engine::CancellationToken>{token});
    RefreshLoop(SelfAs<BannerModule>(), refreshTokenSource.Token()).Forget();
}

void BannerModule::Hide() {
    // Cancelled first, so that a loop waiting to retry does not create the banner again after it
    // is destroyed.
    refreshTokenSource.Cancel();
    AdMediationSdk& sdk = AdMediationSdk::Current();
    sdk.HideBanner(adUnitId);
    sdk.DestroyBanner(adUnitId);
}

void BannerModule::SetBanner() {
    AdMediationSdk& sdk = AdMediationSdk::Current();
    sdk.CreateBanner(adUnitId, Engine::Sdk::AdMediationBannerPosition::BottomCenter);
    sdk.SetBannerExtraParameter(adUnitId, "adaptive_banner", "false");
    sdk.SetBannerBackgroundColor(adUnitId, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    sdk.ShowBanner(adUnitId);
}

void BannerModule::Dispose() {
    refreshTokenSource.Cancel();
    // A module that was never initialised has an empty ad unit, and then there is no banner to
    // hide in the SDK.
    if (!IsBlank(adUnitId))
        Hide();
    DetachHandlers();
}

Engine::Task<void> BannerModule::RefreshLoop(std::weak_ptr<BannerModule> weak, Engine::CancellationToken token) {
    while (true) {
        // The strong reference lasts only for the setup of one pass. It is released before the
        // awaits, so a banner that keeps failing does not keep its module alive, and the retry
        // interval is copied out beforehand.
        std::shared_ptr<BannerModule> self = weak.lock();
        if (!self)
            co_return;
        // A fresh source for each pass, made before SetBanner so that an event raised during that
        // call completes this pass.
        self->loadingTask = Engine::CompletionSource<ApplovinAdsResult>();
        Engine::Task<ApplovinAdsResult> loading = self->loadingTask.Task();
        self->SetBanner();
        const int retry = self->timeToRetryLoading;
        self.reset();
        std::function<void()> onCancel = [weak] {
            if (auto module = weak.lock())
                module->loadingTask.TrySetResult(StatusOnly(AdsStatus::Cancelled));
        };
        const ApplovinAdsResult result = co_await AwaitUnlessCancelled(std::move(loading), token, std::move(onCancel));
        if (result.status == AdsStatus::Complete)
            co_return;
        // Failed and cancelled passes both arrive here; for a cancelled one the token has already
        // ended, and the wait ends the loop instead of starting another pass.
        co_await Engine::Delay(retry, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    }
}

} // namespace Kelmora::Ads::Applovin::Modules

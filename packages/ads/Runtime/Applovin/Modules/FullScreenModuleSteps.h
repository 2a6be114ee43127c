#pragma once

// The steps the interstitial and rewarded modules share: a load of the module's ad unit and the wait
// of a show. They reach the module's fields as its friends; a module provides RequestLoad() (its
// format's SDK load call) and CompleteShow(weak, status) (completes its display source with a status).

#include "engine/core/CancellationToken.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "packages/ads/Runtime/Applovin/Modules/ModuleAwaits.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinAdsResult.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kelmora::Ads::Applovin::Modules {

// Makes a new loadingTask, asks the SDK to load and awaits the loaded or load-failed event; the token
// ending completes the module's current loadingTask with AdsIsNotLoaded.
template <class Module>
Engine::Task<Result::ApplovinAdsResult> LoadAd(std::shared_ptr<Module> self, Engine::CancellationToken token) {
    self->loadingTask = Engine::CompletionSource<Result::ApplovinAdsResult>();
    Engine::Task<Result::ApplovinAdsResult> loading = self->loadingTask.Task();
    self->RequestLoad();
    std::function<void()> onCancel = [weak = std::weak_ptr<Module>(self)] {
        if (auto module = weak.lock())
            module->loadingTask.TrySetResult(Result::StatusOnly(AdsStatus::AdsIsNotLoaded));
    };
    self.reset();
    Result::ApplovinAdsResult result = co_await AwaitUnlessCancelled(std::move(loading), token, std::move(onCancel));
    co_return result;
}

// After the SDK was asked to show: renews the module's reloadable source linked to the caller's token
// (ending the previous show's), then awaits the display under it with the module's time limit and starts
// the loader again once the display has ended.
template <class Module, class T>
Engine::Task<T> AwaitShow(std::shared_ptr<Module> self, Engine::Task<T> display, Engine::CancellationToken token) {
    self->reloadableTokenSource.CancelAndReload(std::vector<Engine::CancellationToken>{token});
    const std::weak_ptr<Module> weak = self;
    std::function<void()> onCancel = [weak] { Module::CompleteShow(weak, AdsStatus::Cancelled); };
    std::function<void()> onTimeout = [weak] { Module::CompleteShow(weak, AdsStatus::Timeout); };
    std::function<void()> restartLoader = [weak] {
        if (auto module = weak.lock())
            module->adLoader->Load();
    };
    const Engine::CancellationToken showToken = self->reloadableTokenSource.Token();
    const int timeout = self->timeout;
    self.reset();
    T result = co_await AwaitDisplay(std::move(display), showToken, std::move(onCancel), std::move(onTimeout), timeout,
                                     std::move(restartLoader));
    co_return result;
}

} // namespace Kelmora::Ads::Applovin::Modules

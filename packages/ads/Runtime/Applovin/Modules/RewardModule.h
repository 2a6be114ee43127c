/*
 * Declares the rewarded-ad module, whose public calls hand a shared pointer to the module itself
 * to static functions, so that a running operation owns what it works on. Loads and shows each
 * have their own completion source, which the SDK handlers complete. The two flags link the events
 * to the shows: one says an ad can be shown, the other whether the current show has earned its
 * reward.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/tasks/CompletionSource.h"
#include "packages/ads/Runtime/Applovin/Modules/AdModuleLoader.h"
#include "packages/ads/Runtime/Applovin/Modules/BaseAdModule.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinAdsResult.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"
#include "packages/logger/IClientLogger.h"

#include <memory>
#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

// Rewarded videos, like the interstitial module; a show also tells whether the reward event came before
// the ad closed.
class RewardModule : public BaseAdModule {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Logger::IClientLogger>>;
    using ShowResult = std::pair<Result::ApplovinAdsResult, bool>;

    explicit RewardModule(std::shared_ptr<Logger::IClientLogger> logger);

    bool IsLoaded();
    Engine::Task<Result::ApplovinAdsResult> LoadReward(Engine::CancellationToken token);
    Engine::Task<ShowResult> ShowReward(Engine::CancellationToken token);
    // Disposes the reloadable source and detaches the seven SDK handlers.
    void Dispose() override;

protected:
    void InitializeInternal() override;

private:
    // Static with an explicit `self`, so the operation does not depend on a bare `this` staying
    // valid.
    static Engine::Task<Result::ApplovinAdsResult> Load(std::shared_ptr<RewardModule> self,
                                                        Engine::CancellationToken token);
    static Engine::Task<ShowResult> Show(std::shared_ptr<RewardModule> self, Engine::CancellationToken token);
    void RequestLoad();
    static void CompleteShow(const std::weak_ptr<RewardModule>& weak, AdsStatus status);

    // The shared load and show steps are templates over the module type and need its private
    // members, so renaming those members can break the templates.
    template <class Module>
    friend Engine::Task<Result::ApplovinAdsResult> LoadAd(std::shared_ptr<Module> self, Engine::CancellationToken token);
    template <class Module, class T>
    friend Engine::Task<T> AwaitShow(std::shared_ptr<Module> self, Engine::Task<T> display,
                                     Engine::CancellationToken token);

    Common::ReloadableCancellationTokenSource reloadableTokenSource;
    std::shared_ptr<Logger::IClientLogger> logger;
    std::unique_ptr<AdModuleLoader> adLoader;
    Engine::CompletionSource<Result::ApplovinAdsResult> loadingTask;
    // Replaced at the start of each show, so a result set for one show cannot be read by the next.
    Engine::CompletionSource<ShowResult> rewardTask;
    // Set by the loaded event and cleared when a show starts; a failed load leaves it unchanged.
    bool isLoaded = false;
    // Cleared when a show starts, set by the reward event and read when the ad is hidden.
    bool isRewardGranted = false;
};

} // namespace Kelmora::Ads::Applovin::Modules

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Modules::RewardModule, "Kelmora.Ads.Applovin.Modules.RewardModule")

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

namespace Kelmora::Ads::Applovin::Modules {

// Interstitials through the mediation SDK: keeps one loaded through its loader and loads the next after
// every show. A show waits for the ad to close, at most `timeout` ms of game time, and ends early when
// the caller's token ends or a newer show begins.
class InterstitialModule : public BaseAdModule {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Logger::IClientLogger>>;

    explicit InterstitialModule(std::shared_ptr<Logger::IClientLogger> logger);

    // The module's flag and the SDK's ready check; false without asking the SDK while the flag is off.
    bool IsLoaded();
    Engine::Task<Result::ApplovinAdsResult> LoadInterstitial(Engine::CancellationToken token);
    Engine::Task<Result::ApplovinAdsResult> ShowInterstitial(Engine::CancellationToken token);
    // Detaches the six SDK handlers.
    void Dispose() override;

protected:
    void InitializeInternal() override;

private:
    static Engine::Task<Result::ApplovinAdsResult> Load(std::shared_ptr<InterstitialModule> self,
                                                        Engine::CancellationToken token);
    static Engine::Task<Result::ApplovinAdsResult> Show(std::shared_ptr<InterstitialModule> self,
                                                        Engine::CancellationToken token);
    void RequestLoad();
    static void CompleteShow(const std::weak_ptr<InterstitialModule>& weak, AdsStatus status);

    template <class Module>
    friend Engine::Task<Result::ApplovinAdsResult> LoadAd(std::shared_ptr<Module> self, Engine::CancellationToken token);
    template <class Module, class T>
    friend Engine::Task<T> AwaitShow(std::shared_ptr<Module> self, Engine::Task<T> display,
                                     Engine::CancellationToken token);

    Common::ReloadableCancellationTokenSource reloadableTokenSource;
    std::shared_ptr<Logger::IClientLogger> logger;
    std::unique_ptr<AdModuleLoader> adLoader;
    Engine::CompletionSource<Result::ApplovinAdsResult> loadingTask;
    Engine::CompletionSource<Result::ApplovinAdsResult> displayTask;
    bool isLoaded = false;
};

} // namespace Kelmora::Ads::Applovin::Modules

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Modules::InterstitialModule, "Kelmora.Ads.Applovin.Modules.InterstitialModule")

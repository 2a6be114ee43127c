#pragma once

#include "engine/core/TypeName.h"
#include "engine/tasks/CompletionSource.h"
#include "packages/ads/Runtime/Applovin/Modules/BaseAdModule.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinAdsResult.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include <memory>

namespace Kelmora::Ads::Applovin::Modules {

// The banner: created and shown on demand, created again after the retry interval while its loads
// fail. A refresh runs under the module's own reloadable source, linked to the caller's token: Hide and
// a newer Refresh cancel it, so a refresh never outlives the banner being switched off.
class BannerModule : public BaseAdModule {
public:
    // Starts the refresh loop without waiting.
    void Refresh(Engine::CancellationToken token);
    // Ends a running refresh, then hides and destroys the banner.
    void Hide();
    // Creates the banner at the bottom centre (not adaptive, on a fully transparent background) and shows it.
    void SetBanner();
    // Ends a running refresh, hides and destroys the banner when the module has an ad unit (not blank),
    // and detaches the four SDK handlers.
    void Dispose() override;

protected:
    void InitializeInternal() override;

private:
    static Engine::Task<void> RefreshLoop(std::weak_ptr<BannerModule> weak, Engine::CancellationToken token);

    Engine::CompletionSource<Result::ApplovinAdsResult> loadingTask;
    Common::ReloadableCancellationTokenSource refreshTokenSource{false};
};

} // namespace Kelmora::Ads::Applovin::Modules

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Modules::BannerModule, "Kelmora.Ads.Applovin.Modules.BannerModule")

#include "packages/ads/Runtime/Applovin/ApplovinAdsInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsService.h"

namespace Kelmora::Ads::Applovin {

void ApplovinAdsInstaller::InstallBindings() {
    std::shared_ptr<Engine::DI::DiContainer> child = Container().CreateSubContainer();
    child->Bind<Engine::DI::Kernel>().AsCached();
    child->BindInterfacesAndSelfTo<Result::ApplovinParser>().AsSingle();
    child->BindInterfacesAndSelfTo<Modules::InterstitialModule>().AsSingle();
    child->BindInterfacesAndSelfTo<Modules::RewardModule>().AsSingle();
    child->BindInterfacesAndSelfTo<Modules::BannerModule>().AsSingle();
    child->BindInterfacesAndSelfTo<ApplovinAdsService>().AsSingle();

    Container().BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
    Container().Bind<IAdsService>().FromSubContainerResolve().ByInstance(child).AsSingle();
}

} // namespace Kelmora::Ads::Applovin

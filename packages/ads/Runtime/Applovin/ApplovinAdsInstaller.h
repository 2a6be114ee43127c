#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Kelmora::Ads::Applovin {

// Builds the ads service in a child container with its own kernel (so the modules and the service are
// disposed with the installing container): the parser, the three modules and ApplovinAdsService, each to
// its interfaces and itself, single. Exports the kernel's hooks and IAdsService to the installing
// container. The client logger comes from the installing container.
class ApplovinAdsInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override;
};

} // namespace Kelmora::Ads::Applovin

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::ApplovinAdsInstaller, "Kelmora.Ads.Applovin.ApplovinAdsInstaller")

/*
 * Registers ApplovinAdsSettings by its type; the registry knows it only after this function has
 * run.
 */
#include "packages/ads/Runtime/RegisterAdsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsSettings.h"

namespace Kelmora::Ads {

void RegisterAdsTypes() {
    Engine::TypeRegistry::Register<Applovin::ApplovinAdsSettings>();
}

} // namespace Kelmora::Ads

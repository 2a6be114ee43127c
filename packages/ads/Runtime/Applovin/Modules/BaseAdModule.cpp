/*
 * Hands a module its settings and then starts its format-specific setup.
 */
#include "packages/ads/Runtime/Applovin/Modules/BaseAdModule.h"

#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

void BaseAdModule::Initialize(std::string adUnitId, std::int32_t timeToRetryLoading, std::int32_t timeout,
                              Engine::CancellationToken baseToken) {
    this->adUnitId = std::move(adUnitId);
    this->timeToRetryLoading = timeToRetryLoading;
    this->timeout = timeout;
    this->baseToken = std::move(baseToken);
    // Runs last because overrides use the stored values at once: the interstitial module starts
    // loading with them here.
    InitializeInternal();
}

} // namespace Kelmora::Ads::Applovin::Modules

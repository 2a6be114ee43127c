#pragma once

#include "engine/core/TypeName.h"
#include "engine/sdk/AdMediationAdInfo.h"
#include "engine/sdk/AdMediationErrorInfo.h"
#include "packages/ads/Runtime/AdsStatus.h"

#include <optional>
#include <utility>

namespace Kelmora::Ads::Applovin::Result {

// An ad operation's outcome as the mediation SDK gave it.
struct ApplovinAdsResult {
    AdsStatus status;
    std::optional<Engine::Sdk::AdMediationAdInfo> adInfo;
    std::optional<Engine::Sdk::AdMediationErrorInfo> errorInfo;

    ApplovinAdsResult(AdsStatus status, std::optional<Engine::Sdk::AdMediationAdInfo> adInfo,
                      std::optional<Engine::Sdk::AdMediationErrorInfo> errorInfo)
        : status(status), adInfo(std::move(adInfo)), errorInfo(std::move(errorInfo)) {}
};

// A result with a status and no ad or error information.
inline ApplovinAdsResult StatusOnly(AdsStatus status) {
    return ApplovinAdsResult(status, std::nullopt, std::nullopt);
}

} // namespace Kelmora::Ads::Applovin::Result

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Result::ApplovinAdsResult, "Kelmora.Ads.Applovin.Result.ApplovinAdsResult")

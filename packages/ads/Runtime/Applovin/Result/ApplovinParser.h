#pragma once

#include "engine/core/TypeName.h"
#include "packages/ads/Runtime/AdsConfiguration.h"
#include "packages/ads/Runtime/AdsResult.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinAdsResult.h"

namespace Kelmora::Ads::Applovin::Result {

// Turns the mediation SDK's ad and error information into the package's own values. The SDK's own
// error code is not kept; revenue is narrowed to a 32-bit float.
class ApplovinParser {
public:
    AdsResult Parse(const ApplovinAdsResult& result) const;
    AdsInfo Parse(const Engine::Sdk::AdMediationAdInfo& adInfo) const;
    AdsErrorInfo Parse(const Engine::Sdk::AdMediationErrorInfo& errorInfo) const;
    // The SDK configuration's country code.
    AdsConfiguration CreateConfiguration() const;
};

} // namespace Kelmora::Ads::Applovin::Result

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Result::ApplovinParser, "Kelmora.Ads.Applovin.Result.ApplovinParser")

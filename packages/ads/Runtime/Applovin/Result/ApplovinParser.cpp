/*
 * Copies SDK results field by field into the package's own types, so code that uses those types
 * does not depend on the SDK's.
 */
#include "packages/ads/Runtime/Applovin/Result/ApplovinParser.h"

#include "engine/sdk/AdMediationSdk.h"

namespace Kelmora::Ads::Applovin::Result {

AdsResult ApplovinParser::Parse(const ApplovinAdsResult& result) const {
    // Missing information becomes a default-constructed value, not an absent one. A StatusOnly
    // result therefore gives its status with an empty AdsInfo and an empty AdsErrorInfo, and
    // callers should decide by the status.
    return AdsResult(result.status, result.adInfo ? Parse(*result.adInfo) : AdsInfo{},
                     result.errorInfo ? Parse(*result.errorInfo) : AdsErrorInfo{});
}

AdsInfo ApplovinParser::Parse(const Engine::Sdk::AdMediationAdInfo& adInfo) const {
    AdsInfo info;
    info.networkName = adInfo.networkName;
    info.adUnitIdentifier = adInfo.adUnitIdentifier;
    info.creativeIdentifier = adInfo.creativeIdentifier;
    info.adFormat = adInfo.adFormat;
    // A float keeps about seven significant digits, so sums of many small revenues lose precision
    // sooner than they would in the SDK's type.
    info.revenue = static_cast<float>(adInfo.revenue);
    info.revenuePrecision = adInfo.revenuePrecision;
    info.placement = adInfo.placement;
    return info;
}

AdsErrorInfo ApplovinParser::Parse(const Engine::Sdk::AdMediationErrorInfo& errorInfo) const {
    AdsErrorInfo error;
    error.message = errorInfo.message;
    error.mediatedNetworkErrorCode = errorInfo.mediatedNetworkErrorCode;
    error.mediatedNetworkErrorMessage = errorInfo.mediatedNetworkErrorMessage;
    error.adLoadFailureInfo = errorInfo.adLoadFailureInfo;
    return error;
}

AdsConfiguration ApplovinParser::CreateConfiguration() const {
    AdsConfiguration configuration;
    // Read from the SDK on every call and not cached, so the answer reflects the SDK's
    // configuration at that moment.
    configuration.countryCode = Engine::Sdk::AdMediationSdk::Current().GetSdkConfiguration().countryCode;
    return configuration;
}

} // namespace Kelmora::Ads::Applovin::Result

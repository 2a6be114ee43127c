#pragma once

#include "engine/core/TypeName.h"
#include "packages/ads/Runtime/AdsErrorInfo.h"
#include "packages/ads/Runtime/AdsInfo.h"
#include "packages/ads/Runtime/AdsStatus.h"

#include <utility>

namespace Kelmora::Ads {

// The outcome of an ad operation with what the mediation told about it.
struct AdsResult {
    AdsStatus status = AdsStatus::Disabled;
    AdsInfo info;
    AdsErrorInfo errorInfo;

    AdsResult() = default;
    // Info and error info empty.
    explicit AdsResult(AdsStatus status) : status(status) {}
    AdsResult(AdsStatus status, AdsInfo info, AdsErrorInfo errorInfo)
        : status(status), info(std::move(info)), errorInfo(std::move(errorInfo)) {}

    bool operator==(const AdsResult&) const = default;
};

} // namespace Kelmora::Ads

ENGINE_TYPE_NAME(Kelmora::Ads::AdsResult, "Kelmora.Ads.AdsResult")

#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Kelmora::Ads {

// What the mediation told about a failure; empty when it told nothing.
struct AdsErrorInfo {
    std::string message;
    std::int32_t mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;

    bool operator==(const AdsErrorInfo&) const = default;
};

} // namespace Kelmora::Ads

ENGINE_TYPE_NAME(Kelmora::Ads::AdsErrorInfo, "Kelmora.Ads.AdsErrorInfo")

#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Ads {

// What the mediation told about an ad; empty when it told nothing.
struct AdsInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string creativeIdentifier;
    std::string adFormat;
    float revenue = 0.0f;
    std::string revenuePrecision;
    std::string placement;

    bool operator==(const AdsInfo&) const = default;
};

} // namespace Kelmora::Ads

ENGINE_TYPE_NAME(Kelmora::Ads::AdsInfo, "Kelmora.Ads.AdsInfo")

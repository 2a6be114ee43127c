#pragma once

#include <string>

namespace Engine::Sdk {

// What the ad-mediation stand-in tells about an ad.
struct AdMediationAdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string creativeIdentifier;
    std::string adFormat;
    double revenue = 0.0;
    std::string revenuePrecision;
    std::string placement;

    bool operator==(const AdMediationAdInfo&) const = default;
};

} // namespace Engine::Sdk

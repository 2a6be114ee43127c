#pragma once

#include <string>

namespace Engine::Sdk {

// The configuration the ad-mediation stand-in hands out once initialised.
struct AdMediationSdkConfiguration {
    std::string countryCode = "US";
};

} // namespace Engine::Sdk

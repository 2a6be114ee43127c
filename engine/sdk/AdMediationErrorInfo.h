#pragma once

#include <string>

namespace Engine::Sdk {

// What the ad-mediation stand-in tells about a failed load or display.
struct AdMediationErrorInfo {
    // The stand-in's own codes.
    static constexpr int NoFillCode = 204;
    static constexpr int LoadFailedCode = -1000;
    static constexpr int DisplayFailedCode = -4205;

    int code = 0;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;

    bool operator==(const AdMediationErrorInfo&) const = default;
};

} // namespace Engine::Sdk

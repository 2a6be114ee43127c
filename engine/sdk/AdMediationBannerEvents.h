#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdMediationAdInfo.h"
#include "engine/sdk/AdMediationErrorInfo.h"

#include <cstddef>
#include <string>

namespace Engine::Sdk {

// The banner's events, each carrying the ad unit id first. Revenue is paid when a shown banner loads.
struct AdMediationBannerEvents {
    Event<std::string, AdMediationAdInfo> OnAdLoaded;
    Event<std::string, AdMediationErrorInfo> OnAdLoadFailed;
    Event<std::string, AdMediationAdInfo> OnAdClicked;
    Event<std::string, AdMediationAdInfo> OnAdRevenuePaid;

    std::size_t HandlerCount() const {
        return OnAdLoaded.HandlerCount() + OnAdLoadFailed.HandlerCount() + OnAdClicked.HandlerCount() +
               OnAdRevenuePaid.HandlerCount();
    }
};

} // namespace Engine::Sdk

/*
 * Groups the events a full-screen ad raises from load to close, so interstitials and rewarded ads
 * can be driven through one base type. The rewarded group inherits that set and adds the reward
 * event.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdMediationAdInfo.h"
#include "engine/sdk/AdMediationErrorInfo.h"
#include "engine/sdk/AdMediationReward.h"

#include <cstddef>
#include <string>

namespace Engine::Sdk {

// The events of a full-screen ad format, each carrying the ad unit id first.
struct AdMediationFullScreenEvents {
    Event<std::string, AdMediationAdInfo> OnAdLoaded;
    Event<std::string, AdMediationErrorInfo> OnAdLoadFailed;
    Event<std::string, AdMediationAdInfo> OnAdDisplayed;
    Event<std::string, AdMediationErrorInfo, AdMediationAdInfo> OnAdDisplayFailed;
    Event<std::string, AdMediationAdInfo> OnAdHidden;
    Event<std::string, AdMediationAdInfo> OnAdClicked;

    std::size_t HandlerCount() const {
        return OnAdLoaded.HandlerCount() + OnAdLoadFailed.HandlerCount() + OnAdDisplayed.HandlerCount() +
               OnAdDisplayFailed.HandlerCount() + OnAdHidden.HandlerCount() + OnAdClicked.HandlerCount();
    }
};

// The rewarded format adds the reward event.
struct AdMediationRewardedEvents : AdMediationFullScreenEvents {
    Event<std::string, AdMediationReward, AdMediationAdInfo> OnAdReceivedReward;

    // Hides the base count rather than overriding it, since neither is virtual. Through an
    // AdMediationFullScreenEvents reference the call leaves out the handlers of
    // OnAdReceivedReward.
    std::size_t HandlerCount() const {
        return AdMediationFullScreenEvents::HandlerCount() + OnAdReceivedReward.HandlerCount();
    }
};

} // namespace Engine::Sdk

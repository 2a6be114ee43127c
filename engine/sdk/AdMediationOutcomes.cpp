/*
 * Builds the scripted load and show outcomes that carry error information, and turns a banner
 * position into text. The factories set the kind together with its error, so code that branches on
 * the kind finds the matching details beside it.
 */
#include "engine/sdk/AdMediationBannerPosition.h"
#include "engine/sdk/AdMediationLoadOutcome.h"
#include "engine/sdk/AdMediationShowOutcome.h"

#include <utility>

namespace Engine::Sdk {

AdMediationLoadOutcome AdMediationLoadOutcome::NoFill() {
    AdMediationLoadOutcome outcome;
    outcome.kind = Kind::NoFill;
    outcome.error.code = AdMediationErrorInfo::NoFillCode;
    outcome.error.message = "No Fill";
    outcome.error.adLoadFailureInfo = "No network had an ad to show.";
    return outcome;
}

// Takes the error by value and moves it in, so a caller may pass a temporary or keep its own copy.
AdMediationLoadOutcome AdMediationLoadOutcome::Failure(AdMediationErrorInfo error) {
    AdMediationLoadOutcome outcome;
    outcome.kind = Kind::Failure;
    outcome.error = std::move(error);
    return outcome;
}

AdMediationShowOutcome AdMediationShowOutcome::FailToDisplay(AdMediationErrorInfo error) {
    AdMediationShowOutcome outcome;
    outcome.kind = Kind::FailToDisplay;
    outcome.error = std::move(error);
    return outcome;
}

std::string ToString(AdMediationBannerPosition position) {
    switch (position) {
    case AdMediationBannerPosition::TopLeft:
        return "TopLeft";
    case AdMediationBannerPosition::TopCenter:
        return "TopCenter";
    case AdMediationBannerPosition::TopRight:
        return "TopRight";
    case AdMediationBannerPosition::Centered:
        return "Centered";
    case AdMediationBannerPosition::BottomLeft:
        return "BottomLeft";
    case AdMediationBannerPosition::BottomCenter:
        return "BottomCenter";
    case AdMediationBannerPosition::BottomRight:
        return "BottomRight";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer: 9 gives
    // "9".
    return std::to_string(static_cast<int>(position));
}

} // namespace Engine::Sdk

#pragma once

#include "engine/sdk/AdMediationErrorInfo.h"

namespace Engine::Sdk {

// How one scripted show of a ready ad ends: it is displayed (the default) and stays open until the user
// closes it, or it fails to display with the given error information.
struct AdMediationShowOutcome {
    enum class Kind { Display, FailToDisplay };

    Kind kind = Kind::Display;
    AdMediationErrorInfo error;

    static AdMediationShowOutcome Display() { return {}; }
    static AdMediationShowOutcome FailToDisplay(AdMediationErrorInfo error);
};

} // namespace Engine::Sdk

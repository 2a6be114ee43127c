#pragma once

#include "engine/sdk/AdMediationErrorInfo.h"

namespace Engine::Sdk {

// How one scripted load of an ad unit ends: it fills (the default), finds no fill, or fails with the
// given error information.
struct AdMediationLoadOutcome {
    enum class Kind { Fill, NoFill, Failure };

    Kind kind = Kind::Fill;
    AdMediationErrorInfo error;

    static AdMediationLoadOutcome Fill() { return {}; }
    static AdMediationLoadOutcome NoFill();
    static AdMediationLoadOutcome Failure(AdMediationErrorInfo error);
};

} // namespace Engine::Sdk

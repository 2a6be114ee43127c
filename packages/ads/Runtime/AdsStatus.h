#pragma once

#include <cstdint>
#include <string>

namespace Kelmora::Ads {

// The outcome of an ad operation.
enum class AdsStatus : std::int32_t {
    Disabled = 0,
    AdsServiceIsNotLoaded = 1,
    AdsIsNotLoaded = 2,
    Cancelled = 3,
    FailedToLoad = 4,
    FailedToDisplay = 5,
    Timeout = 6,
    Complete = 7,
};

// The value's name ("Complete").
std::string ToString(AdsStatus status);

} // namespace Kelmora::Ads

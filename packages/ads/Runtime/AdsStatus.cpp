#include "packages/ads/Runtime/AdsStatus.h"

namespace Kelmora::Ads {

std::string ToString(AdsStatus status) {
    switch (status) {
    case AdsStatus::Disabled:
        return "Disabled";
    case AdsStatus::AdsServiceIsNotLoaded:
        return "AdsServiceIsNotLoaded";
    case AdsStatus::AdsIsNotLoaded:
        return "AdsIsNotLoaded";
    case AdsStatus::Cancelled:
        return "Cancelled";
    case AdsStatus::FailedToLoad:
        return "FailedToLoad";
    case AdsStatus::FailedToDisplay:
        return "FailedToDisplay";
    case AdsStatus::Timeout:
        return "Timeout";
    case AdsStatus::Complete:
        return "Complete";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

} // namespace Kelmora::Ads

#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Ads {

// The mediation's configuration as the game sees it.
struct AdsConfiguration {
    std::string countryCode;

    bool operator==(const AdsConfiguration&) const = default;
};

} // namespace Kelmora::Ads

ENGINE_TYPE_NAME(Kelmora::Ads::AdsConfiguration, "Kelmora.Ads.AdsConfiguration")

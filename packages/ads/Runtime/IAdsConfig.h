/*
 * A read-only interface that supplies the on/off switches, ad unit ids, retry delays and timeout
 * for the ads service.
 */
#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Kelmora::Ads {

// What the ads service is started with.
class IAdsConfig {
public:
    virtual ~IAdsConfig() = default;

    virtual bool AdEnabled() const = 0;
    virtual bool InterstitialEnabled() const = 0;
    virtual bool RewardedEnabled() const = 0;
    virtual bool BannerEnabled() const = 0;
    // The ids are returned by reference, so an implementation must own the strings and keep them
    // alive while callers use them.
    virtual const std::string& InterstitialAdUnitId() const = 0;
    virtual const std::string& RewardAdUnitId() const = 0;
    virtual const std::string& BannerAdUnitId() const = 0;
    // Milliseconds in 32 bits, so the longest possible delay is about 24.8 days.
    virtual std::int32_t InterstitialRetryDurationMS() const = 0;
    virtual std::int32_t RewardRetryDurationMS() const = 0;
    virtual std::int32_t BannerRetryDurationMS() const = 0;
    virtual std::int32_t TimeoutMS() const = 0;
    virtual bool IsVerboseLoggingActing() const = 0;
    virtual const std::string& UserId() const = 0;
};

} // namespace Kelmora::Ads

ENGINE_TYPE_NAME(Kelmora::Ads::IAdsConfig, "Kelmora.Ads.IAdsConfig")

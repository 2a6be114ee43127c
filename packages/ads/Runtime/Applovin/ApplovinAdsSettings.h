#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Kelmora::Ads::Applovin {

// The ads settings asset (creation menu "ApplovinAdsSettings", default name "ApplovinAdsSettings").
// Every value is set in the editor; the code gives none: flags off, numbers 0, texts empty.
class ApplovinAdsSettings : public Engine::ScriptableObject {
public:
    struct AdUnitId {
        std::string bannerAdUnitId;
        std::string interAdUnitId;
        std::string rewardAdUnitId;

        static void Describe(Engine::TypeDescription<AdUnitId>& type);
    };

    static void Describe(Engine::TypeDescription<ApplovinAdsSettings>& type);

    bool adEnabled = false;
    bool interstitialEnabled = false;
    bool rewardedEnabled = false;
    bool bannerEnabled = false;
    AdUnitId android;
    AdUnitId iOS;
    std::int32_t interstitialRetryDurationMS = 0;
    std::int32_t rewardRetryDurationMS = 0;
    std::int32_t bannerRetryDurationMS = 0;
    std::int32_t timeoutMS = 0;
    bool isVerboseLoggingActing = false;
};

} // namespace Kelmora::Ads::Applovin

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::ApplovinAdsSettings, "Kelmora.Ads.Applovin.ApplovinAdsSettings")
ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::ApplovinAdsSettings::AdUnitId, "Kelmora.Ads.Applovin.ApplovinAdsSettings.AdUnitId")

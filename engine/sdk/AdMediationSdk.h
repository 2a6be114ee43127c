#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math/Color.h"
#include "engine/sdk/AdMediationAdInfo.h"
#include "engine/sdk/AdMediationBannerEvents.h"
#include "engine/sdk/AdMediationBannerPosition.h"
#include "engine/sdk/AdMediationErrorInfo.h"
#include "engine/sdk/AdMediationFullScreenEvents.h"
#include "engine/sdk/AdMediationLoadOutcome.h"
#include "engine/sdk/AdMediationSdkConfiguration.h"
#include "engine/sdk/AdMediationShowOutcome.h"
#include "engine/sdk/SdkCall.h"
#include "engine/sdk/SdkCallbackQueue.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine::Sdk {

// Headless stand-in for the ad-mediation SDK: start-up, interstitials, rewarded ads and banners per ad
// unit id. Every call is recorded in order; every event is raised from the callback queue (1 frame after
// its cause by default), never inside the call.
//
// Scripting: InitializeSdk raises OnSdkInitialized unless "never" was scripted for it. Each ad unit has
// a queue of load outcomes (a load fills when none is left) and one of show outcomes (a show of a ready
// ad displays when none is left). A displayed ad stays open until a test closes it as the user would
// (CloseAd), after EarnReward and ClickAd if it likes. A show of an ad that is not ready fails to display.
class AdMediationSdk {
public:
    struct BannerState {
        AdMediationBannerPosition position = AdMediationBannerPosition::BottomCenter;
        std::map<std::string, std::string> extraParameters;
        Color backgroundColor = Color::Clear();
        bool shown = false;
        bool loaded = false;
    };

    static AdMediationSdk& Current();

    // Start-up.
    Event<AdMediationSdkConfiguration> OnSdkInitialized;
    void InitializeSdk();
    void SetUserId(const std::string& userId);
    void SetHasUserConsent(bool hasUserConsent);
    void SetVerboseLogging(bool enabled);
    bool IsInitialized() const { return initialized; }
    AdMediationSdkConfiguration GetSdkConfiguration();
    void ShowMediationDebugger();

    // Interstitials and rewarded ads.
    AdMediationFullScreenEvents InterstitialEvents;
    AdMediationRewardedEvents RewardedEvents;
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId);
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                          const std::string& customData = {});
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId);
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                        const std::string& customData = {});

    // Banners. Creating a banner loads it (with the unit's next load outcome).
    AdMediationBannerEvents BannerEvents;
    void CreateBanner(const std::string& adUnitId, AdMediationBannerPosition position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);

    // Scripting, for tests.
    void SetCountryCode(std::string countryCode) { configuration.countryCode = std::move(countryCode); }
    // The next InitializeSdk never raises OnSdkInitialized.
    void ScriptNeverInitialize() { neverInitializeNext = true; }
    void ScriptLoad(const std::string& adUnitId, AdMediationLoadOutcome outcome);
    void ScriptShow(const std::string& adUnitId, AdMediationShowOutcome outcome);
    SdkCallbackQueue& Callbacks() { return callbacks; }

    // The user, for tests. Each throws InvalidOperationException when no such ad is open (or banner exists).
    void CloseAd(const std::string& adUnitId);
    void EarnReward(const std::string& adUnitId);
    void ClickAd(const std::string& adUnitId);

    // Readable state.
    const std::map<std::string, BannerState>& Banners() const { return banners; }
    bool BannerExists(const std::string& adUnitId) const { return banners.count(adUnitId) != 0; }
    bool IsBannerShown(const std::string& adUnitId) const;
    const std::vector<SdkCall>& Calls() const { return log.Calls(); }
    const SdkCallLog& CallLog() const { return log; }

private:
    enum class Format { Interstitial, Rewarded, Banner };
    struct Unit {
        Format format = Format::Interstitial;
        std::deque<AdMediationLoadOutcome> loads;
        std::deque<AdMediationShowOutcome> shows;
        bool ready = false;
        bool showing = false;
    };

    Unit& UnitOf(const std::string& adUnitId, Format format);
    Unit* OpenUnit(const std::string& adUnitId);
    AdMediationFullScreenEvents& EventsOf(Format format);
    static AdMediationAdInfo InfoFor(const std::string& adUnitId, Format format);
    void Load(const std::string& adUnitId, Format format);
    bool IsReady(const std::string& adUnitId, Format format);
    void Show(const std::string& adUnitId, Format format);
    void RaiseBannerLoad(const std::string& adUnitId, AdMediationLoadOutcome outcome);

    SdkCallLog log;
    SdkCallbackQueue callbacks;
    AdMediationSdkConfiguration configuration;
    std::map<std::string, Unit> units;
    std::map<std::string, BannerState> banners;
    bool initialized = false;
    bool neverInitializeNext = false;
};

} // namespace Engine::Sdk

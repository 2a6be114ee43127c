/*
 * Simulates an ad-mediation SDK: calls are logged, state changes, and the resulting events are
 * raised later from the callback queue. Interstitials and rewarded ads share Load, IsReady and
 * Show, which work on a per-unit record and pick the event group by format. Banners keep their
 * visible state in a separate map but take load outcomes from the same unit records. A full-screen
 * ad has to be loaded, then shown, before CloseAd, EarnReward or ClickAd accepts it. Scripting and
 * user actions stay out of the log, which holds only SDK calls.
 */
#include "engine/sdk/AdMediationSdk.h"

#include "engine/core/Exceptions.h"
#include "engine/sdk/SdkRuntimeInstance.h"

#include <utility>

namespace Engine::Sdk {

namespace {

// The error Show reports when the unit has no loaded ad; a scripted failure brings its own error
// instead.
AdMediationErrorInfo NotReadyError() {
    AdMediationErrorInfo error;
    error.code = AdMediationErrorInfo::DisplayFailedCode;
    error.message = "The ad is not ready.";
    return error;
}

} // namespace

AdMediationSdk& AdMediationSdk::Current() {
    return RuntimeInstance<AdMediationSdk>();
}

void AdMediationSdk::InitializeSdk() {
    log.Add("InitializeSdk");
    // The exchange clears the flag as it reads it, so one scripted "never" swallows one call and
    // the next InitializeSdk raises the event again.
    if (std::exchange(neverInitializeNext, false))
        return;
    // The flag is set before the event so that handlers already see IsInitialized as true. The
    // configuration is read when the callback runs, so a country code set after this call but
    // before then still reaches the handlers.
    callbacks.Schedule([this] {
        initialized = true;
        OnSdkInitialized.Invoke(configuration);
    });
}

void AdMediationSdk::SetUserId(const std::string& userId) {
    log.Add("SetUserId", {userId});
}

void AdMediationSdk::SetHasUserConsent(bool hasUserConsent) {
    log.Add("SetHasUserConsent", {SdkFlag(hasUserConsent)});
}

void AdMediationSdk::SetVerboseLogging(bool enabled) {
    log.Add("SetVerboseLogging", {SdkFlag(enabled)});
}

AdMediationSdkConfiguration AdMediationSdk::GetSdkConfiguration() {
    log.Add("GetSdkConfiguration");
    return configuration;
}

void AdMediationSdk::ShowMediationDebugger() {
    log.Add("ShowMediationDebugger");
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    log.Add("LoadInterstitial", {adUnitId});
    Load(adUnitId, Format::Interstitial);
}

bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) {
    log.Add("IsInterstitialReady", {adUnitId});
    return IsReady(adUnitId, Format::Interstitial);
}

void AdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                      const std::string& customData) {
    log.Add("ShowInterstitial", {adUnitId, placement, customData});
    Show(adUnitId, Format::Interstitial);
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    log.Add("LoadRewardedAd", {adUnitId});
    Load(adUnitId, Format::Rewarded);
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
    log.Add("IsRewardedAdReady", {adUnitId});
    return IsReady(adUnitId, Format::Rewarded);
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                    const std::string& customData) {
    log.Add("ShowRewardedAd", {adUnitId, placement, customData});
    Show(adUnitId, Format::Rewarded);
}

// Creating a banner for an id that already has one replaces its state: it starts hidden, not
// loaded, and without its earlier parameters or colour.
void AdMediationSdk::CreateBanner(const std::string& adUnitId, AdMediationBannerPosition position) {
    log.Add("CreateBanner", {adUnitId, ToString(position)});
    BannerState banner;
    banner.position = position;
    banners[adUnitId] = banner;
    Unit& unit = UnitOf(adUnitId, Format::Banner);
    // A default outcome is a fill, so an empty queue means success. The outcome is taken now, not
    // in the callback, which ties each scripted entry to the call that used it.
    AdMediationLoadOutcome outcome;
    if (!unit.loads.empty()) {
        outcome = unit.loads.front();
        unit.loads.pop_front();
    }
    callbacks.Schedule([this, adUnitId, outcome] { RaiseBannerLoad(adUnitId, outcome); });
}

// The call is logged even when no such banner exists, but the value is then dropped and not kept
// for a later CreateBanner.
void AdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
    log.Add("SetBannerExtraParameter", {adUnitId, key, value});
    auto found = banners.find(adUnitId);
    if (found != banners.end())
        found->second.extraParameters[key] = value;
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    log.Add("SetBannerBackgroundColor", {adUnitId, color.ToString()});
    auto found = banners.find(adUnitId);
    if (found != banners.end())
        found->second.backgroundColor = color;
}

// Only sets the flag and raises no event. RaiseBannerLoad reads it later to decide whether the
// load earns revenue.
void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    log.Add("ShowBanner", {adUnitId});
    auto found = banners.find(adUnitId);
    if (found != banners.end())
        found->second.shown = true;
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    log.Add("HideBanner", {adUnitId});
    auto found = banners.find(adUnitId);
    if (found != banners.end())
        found->second.shown = false;
}

void AdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    log.Add("DestroyBanner", {adUnitId});
    banners.erase(adUnitId);
}

bool AdMediationSdk::IsBannerShown(const std::string& adUnitId) const {
    auto found = banners.find(adUnitId);
    return found != banners.end() && found->second.shown;
}

// Creates the unit record if needed, so outcomes can be queued before the first load. The record's
// format is set later, by the load, show or banner creation that uses it.
void AdMediationSdk::ScriptLoad(const std::string& adUnitId, AdMediationLoadOutcome outcome) {
    units[adUnitId].loads.push_back(std::move(outcome));
}

void AdMediationSdk::ScriptShow(const std::string& adUnitId, AdMediationShowOutcome outcome) {
    units[adUnitId].shows.push_back(std::move(outcome));
}

void AdMediationSdk::CloseAd(const std::string& adUnitId) {
    Unit* unit = OpenUnit(adUnitId);
    // Cleared at once, while OnAdHidden comes later, so a second CloseAd before the event already
    // throws.
    unit->showing = false;
    const Format format = unit->format;
    callbacks.Schedule([this, adUnitId, format] { EventsOf(format).OnAdHidden.Invoke(adUnitId, InfoFor(adUnitId, format)); });
}

// Leaves the ad open, so the reward comes before the close and each further call while it is open
// grants another default reward.
void AdMediationSdk::EarnReward(const std::string& adUnitId) {
    Unit* unit = OpenUnit(adUnitId);
    if (unit->format != Format::Rewarded)
        throw InvalidOperationException("Ad unit '" + adUnitId + "' is not a rewarded ad.");
    callbacks.Schedule([this, adUnitId] {
        RewardedEvents.OnAdReceivedReward.Invoke(adUnitId, AdMediationReward{}, InfoFor(adUnitId, Format::Rewarded));
    });
}

// A banner with this id takes precedence, and it can be clicked whether or not it is shown.
// Otherwise a full-screen ad must be open, or OpenUnit throws.
void AdMediationSdk::ClickAd(const std::string& adUnitId) {
    if (BannerExists(adUnitId)) {
        callbacks.Schedule([this, adUnitId] { BannerEvents.OnAdClicked.Invoke(adUnitId, InfoFor(adUnitId, Format::Banner)); });
        return;
    }
    const Format format = OpenUnit(adUnitId)->format;
    callbacks.Schedule([this, adUnitId, format] { EventsOf(format).OnAdClicked.Invoke(adUnitId, InfoFor(adUnitId, format)); });
}

// Finds or creates the record and stamps it with the format, so the latest use of an id decides
// its format. Map references stay valid when other units are added.
AdMediationSdk::Unit& AdMediationSdk::UnitOf(const std::string& adUnitId, Format format) {
    Unit& unit = units[adUnitId];
    unit.format = format;
    return unit;
}

// Never returns null: an unknown unit or one that is not showing throws instead.
AdMediationSdk::Unit* AdMediationSdk::OpenUnit(const std::string& adUnitId) {
    auto found = units.find(adUnitId);
    if (found == units.end() || !found->second.showing)
        throw InvalidOperationException("No ad of unit '" + adUnitId + "' is open.");
    return &found->second;
}

// Any format but Rewarded gets the interstitial events; banners have a separate event type and are
// raised directly.
AdMediationFullScreenEvents& AdMediationSdk::EventsOf(Format format) {
    if (format == Format::Rewarded)
        return RewardedEvents;
    return InterstitialEvents;
}

AdMediationAdInfo AdMediationSdk::InfoFor(const std::string& adUnitId, Format format) {
    AdMediationAdInfo info;
    info.networkName = "StandInNetwork";
    info.adUnitIdentifier = adUnitId;
    info.creativeIdentifier = "creative-" + adUnitId;
    info.adFormat = format == Format::Interstitial ? "INTER" : format == Format::Rewarded ? "REWARDED" : "BANNER";
    info.revenue = 0.0015;
    info.revenuePrecision = "exact";
    return info;
}

// Uses up one scripted outcome per call, in the order they were queued. With one NoFill scripted,
// the first load fails and the second fills.
void AdMediationSdk::Load(const std::string& adUnitId, Format format) {
    Unit& unit = UnitOf(adUnitId, format);
    AdMediationLoadOutcome outcome;
    if (!unit.loads.empty()) {
        outcome = unit.loads.front();
        unit.loads.pop_front();
    }
    callbacks.Schedule([this, adUnitId, format, outcome] {
        AdMediationFullScreenEvents& events = EventsOf(format);
        if (outcome.kind == AdMediationLoadOutcome::Kind::Fill) {
            // Readiness is set here rather than in the call, so IsReady stays false until the
            // callback runs on a new unit. It precedes the event so that a handler can show the ad
            // straight away. A failed load leaves the flag as it was.
            units[adUnitId].ready = true;
            events.OnAdLoaded.Invoke(adUnitId, InfoFor(adUnitId, format));
        } else {
            events.OnAdLoadFailed.Invoke(adUnitId, outcome.error);
        }
    });
}

// The format must match too, so a loaded rewarded ad does not count as a ready interstitial under
// the same id.
bool AdMediationSdk::IsReady(const std::string& adUnitId, Format format) {
    auto found = units.find(adUnitId);
    return found != units.end() && found->second.format == format && found->second.ready;
}

void AdMediationSdk::Show(const std::string& adUnitId, Format format) {
    Unit& unit = UnitOf(adUnitId, format);
    // Starts from the failure, which stands unless the unit is ready.
    AdMediationShowOutcome outcome = AdMediationShowOutcome::FailToDisplay(NotReadyError());
    if (unit.ready) {
        // A show spends the loaded ad even when a scripted outcome makes the display fail, so
        // another load is needed before the next try. A show that is not ready leaves the scripted
        // show outcomes queued.
        unit.ready = false;
        outcome = AdMediationShowOutcome::Display();
        if (!unit.shows.empty()) {
            outcome = unit.shows.front();
            unit.shows.pop_front();
        }
    }
    const bool displays = outcome.kind == AdMediationShowOutcome::Kind::Display;
    // The ad counts as open from this call on, before OnAdDisplayed is raised, so CloseAd can
    // follow immediately.
    unit.showing = displays;
    callbacks.Schedule([this, adUnitId, format, outcome, displays] {
        AdMediationFullScreenEvents& events = EventsOf(format);
        if (displays)
            events.OnAdDisplayed.Invoke(adUnitId, InfoFor(adUnitId, format));
        else
            events.OnAdDisplayFailed.Invoke(adUnitId, outcome.error, InfoFor(adUnitId, format));
    });
}

void AdMediationSdk::RaiseBannerLoad(const std::string& adUnitId, AdMediationLoadOutcome outcome) {
    auto found = banners.find(adUnitId);
    if (found == banners.end())
        return; // destroyed before its load ended
    if (outcome.kind != AdMediationLoadOutcome::Kind::Fill) {
        BannerEvents.OnAdLoadFailed.Invoke(adUnitId, outcome.error);
        return;
    }
    found->second.loaded = true;
    // Read before the handlers run, because a handler may show, hide or destroy the banner, and
    // destroying it would invalidate the iterator. A banner first shown inside OnAdLoaded
    // therefore earns no revenue for this load.
    const bool shown = found->second.shown;
    BannerEvents.OnAdLoaded.Invoke(adUnitId, InfoFor(adUnitId, Format::Banner));
    if (shown)
        BannerEvents.OnAdRevenuePaid.Invoke(adUnitId, InfoFor(adUnitId, Format::Banner));
}

} // namespace Engine::Sdk

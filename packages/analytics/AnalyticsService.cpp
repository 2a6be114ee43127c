/*
 * Runs a player's analytics session: it sends the profile once, then turns focus changes, play
 * time and callers' events into queued network events. Run loads the counters, waits for the
 * profile request, loads the queue and only then opens the session, and until that point Send and
 * Tick do no work. From then on every event goes through Send, which stamps it with the
 * accumulated game time before AnalyticsNetwork queues it. The counters and the queue are saved
 * together in OnStateCommit.
 */
#include "packages/analytics/AnalyticsService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/localization/LocalizationSettings.h"
#include "packages/analytics/Events/GameCloseEvent.h"
#include "packages/analytics/Events/GameOpenEvent.h"
#include "packages/analytics/Events/PlaytimeEvent.h"

namespace Kelmora::Analytics {

namespace {

constexpr const char* NonPayer = "NON_PAYER";

// Empty when no locale is selected, which leaves the language of the profile unset.
std::optional<std::string> GameLanguage() {
    std::optional<Engine::Localization::Locale> locale = Engine::Localization::LocalizationSettings::SelectedLocale();
    if (!locale)
        return std::nullopt;
    return locale->FormattingCulture();
}

} // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<ProfileStorage> profileStorage,
                                   std::shared_ptr<AnalyticsNetwork> analyticsNetwork,
                                   std::shared_ptr<IAnalyticsSettings> analyticsSettings,
                                   std::shared_ptr<Common::IFocusService> focusService,
                                   std::shared_ptr<Common::VersionCode::IVersionCodeProvider> versionCodeProvider,
                                   std::shared_ptr<AdvertisingId::IAdvertisingIdProvider> advertisingIdProvider)
    : profileStorage(std::move(profileStorage)), advertisingIdProvider(std::move(advertisingIdProvider)),
      versionCodeProvider(std::move(versionCodeProvider)), analyticsNetwork(std::move(analyticsNetwork)),
      analyticsSettings(std::move(analyticsSettings)), focusService(std::move(focusService)) {
    // The checks need "this->" because the parameters have the members' names and are null after
    // the moves above.
    if (!this->profileStorage)
        throw Engine::ArgumentNullException("profileStorage");
    if (!this->analyticsNetwork)
        throw Engine::ArgumentNullException("analyticsNetwork");
    if (!this->analyticsSettings)
        throw Engine::ArgumentNullException("analyticsSettings");
    if (!this->focusService)
        throw Engine::ArgumentNullException("focusService");
    if (!this->versionCodeProvider)
        throw Engine::ArgumentNullException("versionCodeProvider");
    if (!this->advertisingIdProvider)
        throw Engine::ArgumentNullException("advertisingIdProvider");
}

Engine::Task<void> AnalyticsService::Initialize(std::string user, Engine::CancellationToken token) {
    // Stored before Run starts, because the profile requests and later events read it from the
    // member.
    userId = std::move(user);
    return Run(shared_from_this(), std::move(token));
}

// Static with an owning pointer: the coroutine holds the service alive while it is suspended in
// the profile request.
Engine::Task<void> AnalyticsService::Run(std::shared_ptr<AnalyticsService> self, Engine::CancellationToken token) {
    // With nothing saved the counters start at zero, which makes this a first session.
    self->analyticsProfile = self->profileStorage->LoadData().value_or(AnalyticsProfile{});
    // Kept in a local because sessionCount is raised before the second check below.
    const bool firstSession = self->analyticsProfile->IsFirstSession();
    if (firstSession)
        co_await self->SendPermanentProfile(token);
    else
        co_await self->SendProfileUpdate(token);
    // Must precede the commit, since CommitState saves no queue before the network is initialized,
    // and the first event, since EnqueueEvent throws until then.
    self->analyticsNetwork->Initialize();
    // Counted only after the profile request: if that throws, the count stays at 0 and the next
    // start creates the profile again instead of updating it.
    ++self->analyticsProfile->sessionCount;
    self->OnStateCommit();
    // Has to be set before the open event, which Send would otherwise drop.
    self->isInitialized = true;
    self->SendOpenEvent();
    if (firstSession) {
        auto minuteZero = std::make_shared<Events::PlaytimeEvent>();
        minuteZero->minute = 0;
        self->Send(std::move(minuteZero));
    }
    // Queuing starts the sender only when the queue was empty, so events restored from the file
    // need this explicit start.
    self->analyticsNetwork->TryProcessEventQueue().Forget();
    // The handlers capture a plain pointer, so the subscriptions do not prolong the service's
    // life.
    AnalyticsService* service = self.get();
    self->focusLostSubscription = self->focusService->OnFocusLost().Subscribe([service] { service->SendCloseEvent(); });
    self->focusRegainedSubscription =
        self->focusService->OnFocusRegained().Subscribe([service](float) { service->SendOpenEvent(); });
}

void AnalyticsService::Send(std::shared_ptr<AnalyticsEvent> eventData) {
    if (!eventData)
        throw Engine::ArgumentNullException("eventData");
    if (!isInitialized) {
        Engine::Debug::LogWarning("Analytics event '" + eventData->Name() +
                                  "' dropped: the analytics session has not been initialized");
        return;
    }
    // Stamped before queuing, because the event becomes JSON at that moment and later changes to
    // it would not be sent.
    eventData->SetPlayerTime(analyticsProfile->aggregatedGameTime);
    analyticsNetwork->SendKelmoralyticsEvent(userId, std::move(eventData));
}

void AnalyticsService::OnStateCommit() {
    // Until the profile is loaded there is nothing to save, and the queue is not committed either.
    if (!analyticsProfile)
        return;
    profileStorage->SaveData(*analyticsProfile);
    analyticsNetwork->CommitState();
}

void AnalyticsService::Tick() {
    if (!isInitialized)
        return;
    analyticsProfile->aggregatedGameTime += static_cast<std::int64_t>(Engine::Time::deltaTime() * 1000.0f);
    const std::int64_t minutes = analyticsProfile->aggregatedGameTime / 60000;
    // Sends one event for each whole minute not yet reported, so a long frame can produce several:
    // at 185000 ms, minutes is 3, and a counter of 1 gives events 2 and 3. The counter is saved
    // with the profile, so a restart does not repeat saved minutes. Minute 0 never comes from
    // here; Run sends it.
    while (analyticsProfile->playtimeSentCounter < minutes) {
        auto playtime = std::make_shared<Events::PlaytimeEvent>();
        playtime->minute = ++analyticsProfile->playtimeSentCounter;
        Send(std::move(playtime));
    }
}

void AnalyticsService::Dispose() {
    focusLostSubscription.Dispose();
    focusRegainedSubscription.Dispose();
}

void AnalyticsService::SendOpenEvent() {
    // Each open event restarts the span that the next close event measures.
    gameOpenTime = static_cast<float>(Engine::Time::time());
    Send(std::make_shared<Events::GameOpenEvent>());
}

void AnalyticsService::SendCloseEvent() {
    auto close = std::make_shared<Events::GameCloseEvent>();
    // Opened at 12.5 s and closed at 20 s gives 7500 ms.
    close->duration = static_cast<std::int32_t>((static_cast<float>(Engine::Time::time()) - gameOpenTime) * 1000.0f);
    Send(std::move(close));
}

Engine::Task<void> AnalyticsService::SendPermanentProfile(Engine::CancellationToken token) {
    return PostPermanentProfile(shared_from_this(), std::move(token));
}

Engine::Task<void> AnalyticsService::PostPermanentProfile(std::shared_ptr<AnalyticsService> self,
                                                          Engine::CancellationToken token) {
    Events::PermanentProfileEvent permanent;
    // This wait may include fetching the advertising id; "self" keeps the service alive meanwhile.
    permanent.info = co_await self->CreateProfileInfo(self->analyticsSettings->ProfilePropertiesOptions());
    permanent.registerDate = std::to_string(Engine::UtcClock::NowUnixMilliseconds());
    self->FillVolatileProfile(permanent);
    co_await self->analyticsNetwork->SendPermanentProfile(self->userId, std::move(permanent), std::move(token));
}

Engine::Task<void> AnalyticsService::SendProfileUpdate(Engine::CancellationToken token) {
    // Not a coroutine: the body and the user id are handed over by value, and the network's task
    // is returned directly.
    Events::VolatileProfileEvent update;
    FillVolatileProfile(update);
    return analyticsNetwork->SendProfileUpdate(userId, std::move(update), std::move(token));
}

// Shared by creation and update, as the permanent profile derives from the volatile one.
void AnalyticsService::FillVolatileProfile(Events::VolatileProfileEvent& evt) const {
    evt.payerType = NonPayer;
    evt.payerStatus = NonPayer;
    evt.versionCode = versionCodeProvider->VersionCode();
    evt.appVersion = Engine::Application::version();
    evt.osVersion = Engine::Application::osVersion();
    evt.gameLang = GameLanguage();
}

// The coroutine uses the service through "this", so the caller must keep it alive until the task
// ends, as PostPermanentProfile does. Fields are filled whatever the switches say; Info::ToJson
// applies them.
Engine::Task<Events::PermanentProfileEvent::Info> AnalyticsService::CreateProfileInfo(
    Events::ProfilePropertiesOptions options) {
    Events::PermanentProfileEvent::Info info(options);
    info.VersionName = Engine::Application::version();
    info.AppsflyerDeviceId = "Not implemented";
    info.DeviceId = Engine::SystemInfo::deviceUniqueIdentifier();
    info.Platform = Engine::Application::platform();
    info.OSVersion = Engine::Application::osVersion();
    info.DeviceBrand = Engine::SystemInfo::deviceName();
    info.DeviceModel = Engine::SystemInfo::deviceModel();
    info.GameLang = GameLanguage();
    info.DeviceLang = Engine::Application::systemLanguage();
    const std::string& platform = Engine::Application::platform();
    // At most one of the two ids is requested; on other platforms both stay unset and are left out
    // of the JSON.
    if (platform == "Android")
        info.AdvId = co_await advertisingIdProvider->GetId();
    else if (platform == "IPhonePlayer")
        info.Idfa = co_await advertisingIdProvider->GetId();
    co_return info;
}

} // namespace Kelmora::Analytics

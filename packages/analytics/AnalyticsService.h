#pragma once

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/ITickable.h"
#include "packages/analytics/AdvertisingId/IAdvertisingIdProvider.h"
#include "packages/analytics/AnalyticsNetwork.h"
#include "packages/analytics/AnalyticsProfile.h"
#include "packages/analytics/Events/PermanentProfileEvent.h"
#include "packages/analytics/IAnalyticsService.h"
#include "packages/analytics/IAnalyticsSettings.h"
#include "packages/common/Runtime/IFocusService.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"

#include <memory>
#include <optional>
#include <string>

namespace Kelmora::Analytics {

// The analytics session: the player profile and its counters, the game time, the built-in events
// ("Game Open", "Game Close", "Playtime" per whole minute) and the stamping and queuing of every event.
//
// Initialize loads the profile, sends it (POST on the first session, PUT after), loads the queue, counts
// the session and commits, then queues "Game Open" (and "Playtime" 0 on the first session), starts the
// sender and follows focus. Each frame after that adds the scaled frame time, truncated to whole
// milliseconds, to the game time. Events sent before Initialize has completed (also after it failed)
// are dropped with an engine warning naming them. Must be owned by a std::shared_ptr (the container
// makes it so).
class AnalyticsService : public IAnalyticsService,
                         public Engine::DI::ITickable,
                         public std::enable_shared_from_this<AnalyticsService> {
public:
    using ProfileStorage = Common::Storage::PersistentStorage<AnalyticsProfile>;
    using Interfaces = Engine::DI::Interfaces<IAnalyticsService>;
    using Inject = Engine::DI::Inject<std::shared_ptr<ProfileStorage>, std::shared_ptr<AnalyticsNetwork>,
                                      std::shared_ptr<IAnalyticsSettings>, std::shared_ptr<Common::IFocusService>,
                                      std::shared_ptr<Common::VersionCode::IVersionCodeProvider>,
                                      std::shared_ptr<AdvertisingId::IAdvertisingIdProvider>>;

    AnalyticsService(std::shared_ptr<ProfileStorage> profileStorage, std::shared_ptr<AnalyticsNetwork> analyticsNetwork,
                     std::shared_ptr<IAnalyticsSettings> analyticsSettings,
                     std::shared_ptr<Common::IFocusService> focusService,
                     std::shared_ptr<Common::VersionCode::IVersionCodeProvider> versionCodeProvider,
                     std::shared_ptr<AdvertisingId::IAdvertisingIdProvider> advertisingIdProvider);

    Engine::Task<void> Initialize(std::string userId, Engine::CancellationToken token) override;
    void AllowSendPerformanceInfo(bool isActive) override { sendPerformance = isActive; }
    void Send(std::shared_ptr<AnalyticsEvent> eventData) override;
    void OnStateCommit() override;
    void Tick() override;
    // Detaches the focus handlers.
    void Dispose() override;

    Engine::Task<void> SendPermanentProfile(Engine::CancellationToken token);
    Engine::Task<void> SendProfileUpdate(Engine::CancellationToken token);
    void FillVolatileProfile(Events::VolatileProfileEvent& evt) const;
    Engine::Task<Events::PermanentProfileEvent::Info> CreateProfileInfo(Events::ProfilePropertiesOptions options);

    const std::optional<AnalyticsProfile>& Profile() const { return analyticsProfile; }
    bool IsInitialized() const { return isInitialized; }
    bool SendPerformance() const { return sendPerformance; }

private:
    static Engine::Task<void> Run(std::shared_ptr<AnalyticsService> self, Engine::CancellationToken token);
    static Engine::Task<void> PostPermanentProfile(std::shared_ptr<AnalyticsService> self,
                                                   Engine::CancellationToken token);
    void SendOpenEvent();
    void SendCloseEvent();

    std::shared_ptr<ProfileStorage> profileStorage;
    std::shared_ptr<AdvertisingId::IAdvertisingIdProvider> advertisingIdProvider;
    std::shared_ptr<Common::VersionCode::IVersionCodeProvider> versionCodeProvider;
    std::shared_ptr<AnalyticsNetwork> analyticsNetwork;
    std::shared_ptr<IAnalyticsSettings> analyticsSettings;
    std::shared_ptr<Common::IFocusService> focusService;
    std::optional<AnalyticsProfile> analyticsProfile;
    std::string userId;
    bool isInitialized = false;
    bool sendPerformance = false;
    float gameOpenTime = 0.0f;
    Engine::EventSubscription focusLostSubscription;
    Engine::EventSubscription focusRegainedSubscription;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::AnalyticsService, "Kelmora.Analytics.AnalyticsService")

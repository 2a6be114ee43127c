#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "packages/analytics/Events/PermanentProfileEvent.h"
#include "packages/analytics/Events/VolatileProfileEvent.h"
#include "packages/analytics/IAnalyticsSettings.h"
#include "packages/analytics/KelmoralyticEventDataFactory.h"
#include "packages/analytics/State/AnalyticsNetworkQueue.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"
#include "packages/network-client/Runtime/INetworkClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelmora::Analytics {

// Owns the analytics event queue and posts it in batches, and sends the player profile.
//
// Events are turned into JSON once, when queued. One sender drains the queue: each batch is one
// authenticated POST of a JSON array of envelopes for one endpoint. A full success doubles the batch (up
// to MaxBatchedEventsCount); a failed batch halves it (at least 1) and waits WakeUpDelayInSec of real
// time; a lost connection waits as long and keeps the batch. The sender stops when the queue is empty,
// when the session token ends, on a web failure other than a lost connection, or on any other failure.
// Engine-log lines: "Enter eventQueue", "Отправлено N событий", and the warnings and error of a
// skipped or failed batch.
//
// The queue is in memory from Initialize on and reaches its file only on CommitState. Must be owned by
// a std::shared_ptr (the container makes it so): a running sender keeps it alive.
class AnalyticsNetwork : public std::enable_shared_from_this<AnalyticsNetwork> {
public:
    using QueueStorage = Common::Storage::PersistentStorage<State::AnalyticsNetworkQueue>;
    using Inject = Engine::DI::Inject<std::shared_ptr<NetworkClient::INetworkClient>, std::shared_ptr<IAnalyticsSettings>,
                                      std::shared_ptr<QueueStorage>, std::shared_ptr<KelmoralyticEventDataFactory>,
                                      Engine::DI::Id<Engine::CancellationToken, Common::CancellationTokenIds::Session>>;

    static constexpr const char* XMarketInstallHeader = "X-Market-Install";

    AnalyticsNetwork(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                     std::shared_ptr<IAnalyticsSettings> settings, std::shared_ptr<QueueStorage> persistantCache,
                     std::shared_ptr<KelmoralyticEventDataFactory> eventDataFactory,
                     Engine::CancellationToken cancellationToken);

    // Loads the queue file; an empty queue when there is none.
    void Initialize();
    bool IsInitialized() const { return pendingEvents.has_value(); }
    // Saves the loaded queue; nothing before Initialize.
    void CommitState();
    void SendKelmoralyticsEvent(const std::string& userId, std::shared_ptr<const AnalyticsEvent> analyticsEvent);
    // Appends the event's JSON for `endpoint` and starts the sender when the queue was empty. Throws
    // InvalidOperationException before Initialize.
    void EnqueueEvent(Engine::Json rawEvent, std::string endpoint);
    void DispatchEventQueue();
    Engine::Task<void> TryProcessEventQueue();

    Engine::Task<void> SendPermanentProfile(std::string userId, Events::PermanentProfileEvent permanentEvent,
                                            Engine::CancellationToken token);
    Engine::Task<void> SendProfileUpdate(std::string userId, Events::VolatileProfileEvent volatileEvent,
                                         Engine::CancellationToken token);
    // The installing store's name, or "unknown" when the platform reports none.
    static std::string GetStoreId();

    const State::AnalyticsNetworkQueue* PendingEvents() const { return pendingEvents ? &*pendingEvents : nullptr; }
    bool QueueInProgress() const { return queueInProgress; }

private:
    struct BatchOutcome {
        bool success = false;
        std::size_t count = 0;
    };

    static Engine::Task<void> ProcessQueue(std::shared_ptr<AnalyticsNetwork> self);
    static Engine::Task<BatchOutcome> SendEventInternal(std::shared_ptr<NetworkClient::INetworkClient> client,
                                                        std::vector<State::AnalyticsNetworkQueue::Entry> entries,
                                                        Engine::CancellationToken token);
    Engine::Task<void> SendProfile(std::string method, std::string userId, Engine::Json body,
                                   Engine::CancellationToken token);

    std::shared_ptr<QueueStorage> persistantCache;
    std::shared_ptr<NetworkClient::INetworkClient> networkClient;
    std::shared_ptr<IAnalyticsSettings> settings;
    Engine::CancellationToken cancellationToken;
    std::shared_ptr<KelmoralyticEventDataFactory> eventDataFactory;
    std::optional<State::AnalyticsNetworkQueue> pendingEvents;
    bool queueInProgress = false;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::AnalyticsNetwork, "Kelmora.Analytics.AnalyticsNetwork")

#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/analytics/AnalyticsEvent.h"

#include <memory>
#include <string>

namespace Kelmora::Analytics {

// The analytics package's entry point: the analytics session, the game's events and state commits.
class IAnalyticsService : public Engine::IDisposable {
public:
    // Starts the analytics session for `userId`: sends the player profile, loads the event queue and
    // queues "Game Open". Fails with the profile request's failure.
    virtual Engine::Task<void> Initialize(std::string userId, Engine::CancellationToken token) = 0;
    virtual void AllowSendPerformanceInfo(bool isActive) = 0;
    // Stamps the event with the game time and queues it. Before Initialize has completed the event is
    // dropped with a warning.
    virtual void Send(std::shared_ptr<AnalyticsEvent> eventData) = 0;
    // Writes the player profile and the event queue to their files (nothing before the profile is
    // loaded).
    virtual void OnStateCommit() = 0;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::IAnalyticsService, "Kelmora.Analytics.IAnalyticsService")

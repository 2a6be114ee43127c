#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::Analytics {

// The analytics package's entry point. Only state commits so far; sessions, events and the built-in
// events come with the analytics service itself.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Writes the player profile and the event queue to their files (nothing before the profile is
    // loaded).
    virtual void OnStateCommit() = 0;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::IAnalyticsService, "Kelmora.Analytics.IAnalyticsService")

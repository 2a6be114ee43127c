#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::PingService {

// Whether the backend's status service can be reached: one ping on demand, or pings at a fixed interval
// of real time while the application has focus.
class IPingService {
public:
    virtual ~IPingService() = default;

    // True when the status service answered below 400; false when the ping failed or was cancelled.
    virtual Engine::Task<bool> Ping(Engine::CancellationToken token) = 0;
    virtual void RunAutoPing() = 0;
    virtual void StopAutoPing() = 0;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::IPingService, "Kelmora.PingService.IPingService")

#pragma once

#include "packages/network-client/Runtime/RetrySettings.h"

#include <cstdint>
#include <string>

namespace Kelmora::PingService {

// What the ping service needs of the backend settings: the pause between pings, the ping's retry
// settings and the status URL.
class IPingUrlSettings {
public:
    virtual ~IPingUrlSettings() = default;

    // Milliseconds between two pings.
    virtual std::int32_t PingEventDelay() const = 0;
    virtual const NetworkClient::RetrySettings& PingRetrySettings() const = 0;
    virtual std::string GetPingUrl() const = 0;
};

} // namespace Kelmora::PingService

#include "engine/core/TypeName.h"
ENGINE_TYPE_NAME(Kelmora::PingService::IPingUrlSettings, "Kelmora.PingService.IPingUrlSettings")

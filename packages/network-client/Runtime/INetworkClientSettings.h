/*
 * Read-only source of retry and logging settings, which the log handler queries during each
 * request instead of keeping copies.
 */
#pragma once

#include "packages/network-client/Runtime/LogLevel.h"
#include "packages/network-client/Runtime/RetrySettings.h"

namespace Kelmora::NetworkClient {

class INetworkClientSettings {
public:
    virtual ~INetworkClientSettings() = default;

    virtual RetrySettings GetRetrySettings() const = 0;
    virtual Kelmora::NetworkClient::LogLevel GetLogLevel() const = 0;
    virtual bool TruncateLogs() const = 0;
    // Counted in bytes by the log handler.
    virtual int MaxLogMessageLength() const = 0;
};

} // namespace Kelmora::NetworkClient

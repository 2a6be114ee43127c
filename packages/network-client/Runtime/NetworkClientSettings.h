/*
 * Holds the client settings as public fields of a scriptable object and serves them through the
 * INetworkClientSettings getters. The getters read the fields on each call, so a changed field
 * shows on the next read.
 */
#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/INetworkClientSettings.h"

namespace Kelmora::NetworkClient {

// The settings asset every client instance shares.
class NetworkClientSettings : public Engine::ScriptableObject, public INetworkClientSettings {
public:
    static void Describe(Engine::TypeDescription<NetworkClientSettings>& type);

    // Returned by value: changing the result does not alter the asset.
    RetrySettings GetRetrySettings() const override { return retrySettings; }
    Kelmora::NetworkClient::LogLevel GetLogLevel() const override { return logLevel; }
    bool TruncateLogs() const override { return truncateLogs; }
    int MaxLogMessageLength() const override { return maxLogMessageLength; }

    RetrySettings retrySettings;
    // An asset that leaves these fields alone gives Normal logging without truncation.
    Kelmora::NetworkClient::LogLevel logLevel = LogLevel::Normal;
    bool truncateLogs = false;
    int maxLogMessageLength = 0;
};

} // namespace Kelmora::NetworkClient

ENGINE_TYPE_NAME(Kelmora::NetworkClient::NetworkClientSettings, "Kelmora.NetworkClient.NetworkClientSettings")

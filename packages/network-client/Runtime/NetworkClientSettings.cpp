/*
 * Registers the settings fields with the engine's type description, pairing a name with a pointer
 * to each member. The names are plain strings, so renaming a member does not change them.
 */
#include "packages/network-client/Runtime/NetworkClientSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::NetworkClient {

void RetrySettings::Describe(Engine::TypeDescription<RetrySettings>& type) {
    type.Field("timeoutInSeconds", &RetrySettings::timeoutInSeconds)
        .Field("networkRetryCount", &RetrySettings::networkRetryCount);
}

void NetworkClientSettings::Describe(Engine::TypeDescription<NetworkClientSettings>& type) {
    // The nested retry settings are registered as one field; their own members are described by
    // RetrySettings::Describe above.
    type.Field("retrySettings", &NetworkClientSettings::retrySettings)
        .Field("logLevel", &NetworkClientSettings::logLevel)
        .Field("truncateLogs", &NetworkClientSettings::truncateLogs)
        .Field("maxLogMessageLength", &NetworkClientSettings::maxLogMessageLength);
}

} // namespace Kelmora::NetworkClient

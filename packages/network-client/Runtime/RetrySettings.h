#pragma once

#include "engine/assets/Fwd.h"

#include <cstdint>

namespace Kelmora::NetworkClient {

// The attempt window and the number of extra attempts after a connection error: a request is sent at
// most networkRetryCount + 1 times.
struct RetrySettings {
    static void Describe(Engine::TypeDescription<RetrySettings>& type);

    // Seconds: the web request's timeout and the length of one attempt window.
    std::int32_t timeoutInSeconds = 3;
    std::int32_t networkRetryCount = 3;

    friend bool operator==(const RetrySettings&, const RetrySettings&) = default;
};

} // namespace Kelmora::NetworkClient

#include "engine/core/TypeName.h"
ENGINE_TYPE_NAME(Kelmora::NetworkClient::RetrySettings, "Kelmora.NetworkClient.RetrySettings")

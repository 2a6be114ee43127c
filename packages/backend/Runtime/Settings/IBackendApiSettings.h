#pragma once

#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/RetrySettings.h"

#include <cstdint>
#include <string>

namespace Kelmora::Backend::Settings {

// The backend as the backend layer sees it: the mode, the token threshold and the service URLs, each
// resolved anew for the current mode.
class IBackendApiSettings {
public:
    virtual ~IBackendApiSettings() = default;

    virtual bool IsOfflineMode() const = 0;
    // Milliseconds: a token with this much time left, or less, is renewed.
    virtual std::int64_t TokenRefreshThreshold() const = 0;
    virtual const NetworkClient::RetrySettings& StateRetrySettings() const = 0;
    virtual std::string GetRegistrationUrl() const = 0;
    virtual std::string GetAuthorizationUrl() const = 0;
    virtual std::string GetGameStateUrl() const = 0;
    virtual std::string GetVersionServiceUrl() const = 0;
    virtual std::string GetAccessRefreshUrl() const = 0;
    virtual std::string GetProfileUrl() const = 0;
    virtual std::string GetEventUrl() const = 0;
    virtual std::string GetStatusUrl() const = 0;
};

} // namespace Kelmora::Backend::Settings

ENGINE_TYPE_NAME(Kelmora::Backend::Settings::IBackendApiSettings, "Kelmora.Backend.Settings.IBackendApiSettings")

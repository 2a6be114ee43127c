#pragma once

// The backend settings asset: the active mode, the base URL of each mode, the service table, the token
// threshold, the retry settings of the game-state and ping requests, the ping interval and the analytics
// batching. In asset files:
//
//   {"type": "Kelmora.Backend.Settings.BackendApiSettings",
//    "fields": {"loadingMode": "Offline", "developUrl": "http://127.0.0.1:8080/{0}",
//               "serviceResolver": {"registration": {"name": "auth", "endpoint": "register"}, ...},
//               "tokenRefreshThreshold": 2000, ...}}
//
// A service URL is the mode's base formatted with the service name as "{0}", then "/" and the endpoint;
// the offline base is OfflineUrl, which has no placeholder, so offline URLs differ by endpoint only. Every
// URL is resolved anew from the current mode.

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/analytics/IAnalyticsSettings.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/backend/Runtime/Settings/LoadingMode.h"
#include "packages/ping-service/IPingUrlSettings.h"

#include <cstdint>
#include <string>

namespace Kelmora::Backend::Settings {

class BackendApiSettings : public Engine::ScriptableObject,
                           public IBackendApiSettings,
                           public PingService::IPingUrlSettings,
                           public Analytics::IAnalyticsSettings {
public:
    // The table of backend services.
    struct ServiceResolver {
        struct Info {
            static void Describe(Engine::TypeDescription<Info>& type);

            std::string name;
            std::string endpoint;
        };

        static void Describe(Engine::TypeDescription<ServiceResolver>& type);

        Info registration;
        Info authorization;
        Info refreshToken;
        Info gameState;
        Info versionService;
        Info profileState;
        Info eventState;
        Info statusState;
    };

    static constexpr const char* OfflineUrl = "http://127.0.0.1";

    static void Describe(Engine::TypeDescription<BackendApiSettings>& type);

    // Only sets loadingMode (the mode switch logs and stores).
    void SetBackendMode(LoadingMode mode) { loadingMode = mode; }
    // Throws ArgumentException "Не найден URL для типа загрузки : {0}" for a mode outside the four.
    std::string ResolveService(const ServiceResolver::Info& info) const;
    std::string GetCdnUrl() const { return cdnUrl; }

    bool IsOfflineMode() const override { return loadingMode == LoadingMode::Offline; }
    std::int64_t TokenRefreshThreshold() const override { return tokenRefreshThreshold; }
    const NetworkClient::RetrySettings& StateRetrySettings() const override { return stateRetrySettings; }
    std::string GetRegistrationUrl() const override { return ResolveService(serviceResolver.registration); }
    std::string GetAuthorizationUrl() const override { return ResolveService(serviceResolver.authorization); }
    std::string GetGameStateUrl() const override { return ResolveService(serviceResolver.gameState); }
    std::string GetVersionServiceUrl() const override { return ResolveService(serviceResolver.versionService); }
    std::string GetAccessRefreshUrl() const override { return ResolveService(serviceResolver.refreshToken); }
    std::string GetProfileUrl() const override { return ResolveService(serviceResolver.profileState); }
    std::string GetEventUrl() const override { return ResolveService(serviceResolver.eventState); }
    std::string GetStatusUrl() const override { return ResolveService(serviceResolver.statusState); }

    std::int32_t PingEventDelay() const override { return pingEventDelay; }
    const NetworkClient::RetrySettings& PingRetrySettings() const override { return pingRetrySettings; }
    std::string GetPingUrl() const override { return GetStatusUrl(); }

    const Analytics::Events::ProfilePropertiesOptions& ProfilePropertiesOptions() const override {
        return profilePropertiesOptions;
    }
    std::int32_t MaxBatchedEventsCount() const override { return maxBatchedEvents; }
    float WakeUpDelayInSec() const override { return wakeUpDelayInSecInSec; }
    // The profile service URL, "/" and the user id.
    std::string GetProfileUrl(const std::string& userId) const override { return GetProfileUrl() + "/" + userId; }

    LoadingMode loadingMode = LoadingMode::Offline;
    std::string developUrl;
    std::string prereleaseUrl;
    std::string productionUrl;
    ServiceResolver serviceResolver;
    std::int64_t tokenRefreshThreshold = 2000;
    NetworkClient::RetrySettings stateRetrySettings{0, 0};
    std::string cdnUrl;
    // Milliseconds between two pings.
    std::int32_t pingEventDelay = 10000;
    NetworkClient::RetrySettings pingRetrySettings{0, 0};
    Analytics::Events::ProfilePropertiesOptions profilePropertiesOptions;
    std::int32_t maxBatchedEvents = 1;
    float wakeUpDelayInSecInSec = 3.0f;

private:
    const std::string& BaseUrl() const;
};

} // namespace Kelmora::Backend::Settings

ENGINE_TYPE_NAME(Kelmora::Backend::Settings::BackendApiSettings, "Kelmora.Backend.Settings.BackendApiSettings")
ENGINE_TYPE_NAME(Kelmora::Backend::Settings::BackendApiSettings::ServiceResolver,
                 "Kelmora.Backend.Settings.BackendApiSettings+ServiceResolver")
ENGINE_TYPE_NAME(Kelmora::Backend::Settings::BackendApiSettings::ServiceResolver::Info,
                 "Kelmora.Backend.Settings.BackendApiSettings+ServiceResolver+Info")

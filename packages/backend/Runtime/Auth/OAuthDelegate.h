#pragma once

// Keeps the bearer tokens of the authenticated client. EnsureToken sets "Bearer {0}" from the stored
// access token while it has more than the refresh threshold left (strictly), waiting first for a renewal
// that runs. RefreshToken renews under the single-renewal guard: by refresh when a refresh token is
// stored, else (or when the refresh is rejected with 401) by a full authorisation; the new tokens are
// stored at once. It gives true or fails; with no stored session it fails with InvalidOperationException.

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"
#include "packages/backend/Runtime/Auth/IAuthorizationApi.h"
#include "packages/backend/Runtime/Auth/IOAuthStateProvider.h"
#include "packages/backend/Runtime/Session/ISessionDataProvider.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/network-client/Runtime/MessageHandlers/IOAuthDelegate.h"

#include <cstdint>
#include <memory>

namespace Kelmora::Backend::Auth {

class OAuthDelegate final : public NetworkClient::MessageHandlers::IOAuthDelegate,
                            public std::enable_shared_from_this<OAuthDelegate> {
public:
    using Interfaces = Engine::DI::Interfaces<NetworkClient::MessageHandlers::IOAuthDelegate>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Session::ISessionDataProvider>,
                                      std::shared_ptr<IOAuthStateProvider>, std::shared_ptr<IAuthorizationApi>,
                                      std::shared_ptr<Settings::IBackendApiSettings>,
                                      std::shared_ptr<BackendNetworkUtility>>;

    static constexpr const char* AuthorizationHeader = "Authorization";
    static constexpr const char* BearerFormat = "Bearer {0}";

    // Always held by a shared_ptr: the renewals keep the delegate alive while they run.
    OAuthDelegate(std::shared_ptr<Session::ISessionDataProvider> sessionDataProvider,
                  std::shared_ptr<IOAuthStateProvider> oauthStateProvider,
                  std::shared_ptr<IAuthorizationApi> authorizationApi,
                  std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings,
                  std::shared_ptr<BackendNetworkUtility> backendNetworkUtility);

    Engine::Task<bool> EnsureToken(std::shared_ptr<NetworkClient::RequestContext> context) override;
    Engine::Task<bool> RefreshToken(std::shared_ptr<NetworkClient::RequestContext> context) override;

    // The current time, Unix milliseconds.
    static std::int64_t TimeInMs();

private:
    static Engine::Task<bool> Ensure(std::shared_ptr<OAuthDelegate> self,
                                     std::shared_ptr<NetworkClient::RequestContext> context);
    static Engine::Task<bool> Refresh(std::shared_ptr<OAuthDelegate> self,
                                      std::shared_ptr<NetworkClient::RequestContext> context);
    bool HasValidToken(const Session::SessionData& session) const;
    void UpdateSessionData(Session::SessionData session, const Response::OAuthData& reply);
    // The error line of a rejected full authorisation, naming the stored refresh token's issuer.
    void LogRejectedAuthorization(const Session::SessionData& session) const;

    std::shared_ptr<Session::ISessionDataProvider> sessionDataProvider;
    std::shared_ptr<IOAuthStateProvider> oauthStateProvider;
    std::shared_ptr<IAuthorizationApi> authorizationApi;
    std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings;
    std::shared_ptr<BackendNetworkUtility> backendNetworkUtility;
};

} // namespace Kelmora::Backend::Auth

ENGINE_TYPE_NAME(Kelmora::Backend::Auth::OAuthDelegate, "Kelmora.Backend.Auth.OAuthDelegate")

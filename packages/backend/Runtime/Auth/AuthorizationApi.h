#pragma once

// Posts registration, authorisation and token refresh through the plain backend client: no
// authentication, no compression, the client's default retry settings. Registration carries
// "X-Market-Install" (the installing store's package name, or "unknown"); the refresh body is the bare
// refresh token. A reply without a value (not declared "application/json", or empty) fails with
// InvalidOperationException naming the URL; a value of the wrong shape with JsonException.

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/Auth/IAuthorizationApi.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/network-client/Runtime/INetworkClient.h"

#include <memory>

namespace Kelmora::Backend::Auth {

class AuthorizationApi final : public IAuthorizationApi {
public:
    using Interfaces = Engine::DI::Interfaces<IAuthorizationApi>;
    using Inject = Engine::DI::Inject<std::shared_ptr<NetworkClient::INetworkClient>,
                                      std::shared_ptr<Settings::IBackendApiSettings>>;

    // The installer name sent when the platform reports none.
    static constexpr const char* UnknownInstaller = "unknown";

    AuthorizationApi(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                     std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings);

    Engine::Task<Response::Registration> RegistrationRequest(Request::Profile profile,
                                                             Engine::CancellationToken token) override;
    Engine::Task<Response::Authorization> AuthorizationRequest(std::string userId, std::string authToken,
                                                               Request::Profile profile,
                                                               Engine::CancellationToken token) override;
    Engine::Task<Response::OAuthData> RefreshAccessRequest(std::string refreshToken,
                                                           Engine::CancellationToken token) override;

private:
    std::shared_ptr<NetworkClient::INetworkClient> networkClient;
    std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings;
};

} // namespace Kelmora::Backend::Auth

ENGINE_TYPE_NAME(Kelmora::Backend::Auth::AuthorizationApi, "Kelmora.Backend.Auth.AuthorizationApi")

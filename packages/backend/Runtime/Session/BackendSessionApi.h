#pragma once

// The session start: use the stored session, or register the device (profile, registration, the derived
// auth token, a new session stored without access or refresh token); then publish the user id. Any
// failure, cancellation included, is written as the engine error "Не получилось достучаться до сервера: "
// with the failure's text (credentials masked) and gives false.

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"
#include "packages/backend/Runtime/Auth/IAuthorizationApi.h"
#include "packages/backend/Runtime/Session/IBackendSessionApi.h"
#include "packages/backend/Runtime/Session/ISessionDataProvider.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"

#include <memory>

namespace Kelmora::Backend::Session {

class BackendSessionApi final : public IBackendSessionApi {
public:
    using Interfaces = Engine::DI::Interfaces<IBackendSessionApi>;
    using Inject = Engine::DI::Inject<std::shared_ptr<ISessionDataProvider>, std::shared_ptr<User::IUserIdProvider>,
                                      std::shared_ptr<Auth::IAuthorizationApi>,
                                      std::shared_ptr<Auth::BackendNetworkUtility>>;

    BackendSessionApi(std::shared_ptr<ISessionDataProvider> sessionDataProvider,
                      std::shared_ptr<User::IUserIdProvider> userIdProvider,
                      std::shared_ptr<Auth::IAuthorizationApi> authorizationApi,
                      std::shared_ptr<Auth::BackendNetworkUtility> backendNetworkUtility);

    Engine::Task<bool> TryInitializeSessionAsync(Engine::CancellationToken token) override;

private:
    struct Services {
        std::shared_ptr<ISessionDataProvider> sessionDataProvider;
        std::shared_ptr<User::IUserIdProvider> userIdProvider;
        std::shared_ptr<Auth::IAuthorizationApi> authorizationApi;
        std::shared_ptr<Auth::BackendNetworkUtility> backendNetworkUtility;
    };

    static Engine::Task<bool> Initialize(Services services, Engine::CancellationToken token);
    static Engine::Task<void> RegisterNewUserAsync(Services services, Engine::CancellationToken token);

    Services services;
};

} // namespace Kelmora::Backend::Session

ENGINE_TYPE_NAME(Kelmora::Backend::Session::BackendSessionApi, "Kelmora.Backend.Session.BackendSessionApi")

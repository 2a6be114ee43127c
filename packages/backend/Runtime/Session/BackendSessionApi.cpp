#include "packages/backend/Runtime/Session/BackendSessionApi.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "packages/network-client/Runtime/MessageHandlers/CredentialMask.h"

#include <exception>

namespace Kelmora::Backend::Session {

BackendSessionApi::BackendSessionApi(std::shared_ptr<ISessionDataProvider> sessionDataProvider,
                                     std::shared_ptr<User::IUserIdProvider> userIdProvider,
                                     std::shared_ptr<Auth::IAuthorizationApi> authorizationApi,
                                     std::shared_ptr<Auth::BackendNetworkUtility> backendNetworkUtility)
    : services{std::move(sessionDataProvider), std::move(userIdProvider), std::move(authorizationApi),
               std::move(backendNetworkUtility)} {
    if (!services.sessionDataProvider)
        throw Engine::ArgumentNullException("sessionDataProvider");
    if (!services.userIdProvider)
        throw Engine::ArgumentNullException("userIdProvider");
    if (!services.authorizationApi)
        throw Engine::ArgumentNullException("authorizationApi");
    if (!services.backendNetworkUtility)
        throw Engine::ArgumentNullException("backendNetworkUtility");
}

Engine::Task<bool> BackendSessionApi::TryInitializeSessionAsync(Engine::CancellationToken token) {
    return Initialize(services, std::move(token));
}

Engine::Task<bool> BackendSessionApi::Initialize(Services services, Engine::CancellationToken token) {
    std::exception_ptr failure;
    try {
        if (!services.sessionDataProvider->LoadCachedData())
            co_await RegisterNewUserAsync(services, token);
        services.userIdProvider->SetUserId(services.sessionDataProvider->GetSessionData()->userId);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure's text may quote a reply, which may hold credentials.
    Engine::Debug::LogError(Engine::Format("Не получилось достучаться до сервера: {0}",
                                           NetworkClient::MessageHandlers::CredentialMask::MaskTokens(
                                               Engine::DescribeException(failure))));
    co_return false;
}

Engine::Task<void> BackendSessionApi::RegisterNewUserAsync(Services services, Engine::CancellationToken token) {
    const Request::Profile profile = Request::Profile::Create();
    const Response::Registration reply = co_await services.authorizationApi->RegistrationRequest(profile, token);
    std::string authToken = services.backendNetworkUtility->GenerateAuthToken(profile.deviceId, reply.authToken);
    services.sessionDataProvider->SetCachedData(SessionData::Create(reply.userId, std::move(authToken), true));
}

} // namespace Kelmora::Backend::Session

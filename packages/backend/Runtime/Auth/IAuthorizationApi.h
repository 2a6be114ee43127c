/*
 * Separates what token renewal asks of the backend from how the requests are sent; results and
 * failures of the calls come through the returned tasks.
 */
#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/backend/Runtime/Request/Profile.h"
#include "packages/backend/Runtime/Response/Authorization.h"
#include "packages/backend/Runtime/Response/OAuthData.h"
#include "packages/backend/Runtime/Response/Registration.h"

#include <string>

namespace Kelmora::Backend::Auth {

// The backend's registration, authorisation and token-refresh services.
class IAuthorizationApi {
public:
    virtual ~IAuthorizationApi() = default;

    virtual Engine::Task<Response::Registration> RegistrationRequest(Request::Profile profile,
                                                                     Engine::CancellationToken token) = 0;
    // OAuthDelegate hands this reply to a method that takes Response::OAuthData, so
    // Response::Authorization must stay convertible to it.
    virtual Engine::Task<Response::Authorization> AuthorizationRequest(std::string userId, std::string authToken,
                                                                       Request::Profile profile,
                                                                       Engine::CancellationToken token) = 0;
    // Needs no user id or profile. OAuthDelegate tries it first when a refresh token is stored,
    // and falls back to AuthorizationRequest if the failure counts as an auth exception.
    virtual Engine::Task<Response::OAuthData> RefreshAccessRequest(std::string refreshToken,
                                                                   Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Backend::Auth

ENGINE_TYPE_NAME(Kelmora::Backend::Auth::IAuthorizationApi, "Kelmora.Backend.Auth.IAuthorizationApi")

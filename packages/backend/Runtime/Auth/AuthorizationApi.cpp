/*
 * Sends the three auth calls as POST requests and turns their JSON replies into typed responses.
 * Each method reads its URL from the settings at call time, starts the request and hands the
 * pending task to ReplyOf, which does the waiting and checking. The methods are not coroutines
 * themselves, so an exception from building a request reaches the caller directly, while reply
 * failures arrive through the returned task.
 */
#include "packages/backend/Runtime/Auth/AuthorizationApi.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "packages/backend/Runtime/BackendConstants.h"
#include "packages/backend/Runtime/Request/Authorization.h"

namespace Kelmora::Backend::Auth {

namespace {

// The reply's value as a T, or a failure when there is none.
template <class T>
Engine::Task<T> ReplyOf(Engine::Task<Engine::Json> sent, std::string url) {
    // Task and URL are taken by value, so they live in this coroutine after the calling method has
    // returned.
    Engine::Json value = co_await std::move(sent);
    // Null is tested before the shape so that a missing value gets its own exception type: null
    // gives InvalidOperationException, while a reply such as [] or "ok" gives JsonException.
    if (value.is_null())
        throw Engine::InvalidOperationException("The reply to " + url + " carried no value.");
    if (!value.is_object())
        throw Engine::JsonException("The reply to " + url + " is not a JSON object.");
    try {
        co_return value.get<T>();
    } catch (const Engine::Json::exception& error) {
        // Conversion errors, such as a field of the wrong type, are rethrown as the engine's
        // exception, so callers need not know the JSON library's types.
        throw Engine::JsonException(error.what());
    }
}

} // namespace

AuthorizationApi::AuthorizationApi(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                                   std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings)
    : networkClient(std::move(networkClient)), backendApiSettings(std::move(backendApiSettings)) {
    // Checked on the members, since the parameters of the same names are empty after the moves.
    if (!this->networkClient)
        throw Engine::ArgumentNullException("networkClient");
    if (!this->backendApiSettings)
        throw Engine::ArgumentNullException("backendApiSettings");
}

Engine::Task<Response::Registration> AuthorizationApi::RegistrationRequest(Request::Profile profile,
                                                                           Engine::CancellationToken token) {
    std::string url = backendApiSettings->GetRegistrationUrl();
    const std::string& installer = Engine::Application::installerName();
    auto sent = networkClient->Post(url, Engine::Json(profile))
                    .WithHeader(BackendConstants::XMarketInstallHeader, installer.empty() ? UnknownInstaller : installer)
                    .ExecuteAsync<Engine::Json>(std::move(token));
    // The URL is moved only now, after Post has used it; ReplyOf needs it just for its error
    // messages.
    return ReplyOf<Response::Registration>(std::move(sent), std::move(url));
}

Engine::Task<Response::Authorization> AuthorizationApi::AuthorizationRequest(std::string userId, std::string authToken,
                                                                             Request::Profile profile,
                                                                             Engine::CancellationToken token) {
    std::string url = backendApiSettings->GetAuthorizationUrl();
    // The JSON value built from this body holds its own copy, so the local may end with the
    // method.
    const Request::Authorization body{std::move(userId), std::move(authToken), std::move(profile)};
    auto sent = networkClient->Post(url, Engine::Json(body)).ExecuteAsync<Engine::Json>(std::move(token));
    return ReplyOf<Response::Authorization>(std::move(sent), std::move(url));
}

Engine::Task<Response::OAuthData> AuthorizationApi::RefreshAccessRequest(std::string refreshToken,
                                                                         Engine::CancellationToken token) {
    std::string url = backendApiSettings->GetAccessRefreshUrl();
    // The token is passed as a string and not wrapped in Json, so no JSON quotes are added here.
    auto sent = networkClient->Post(url, std::move(refreshToken)).ExecuteAsync<Engine::Json>(std::move(token));
    return ReplyOf<Response::OAuthData>(std::move(sent), std::move(url));
}

} // namespace Kelmora::Backend::Auth

/*
 * Puts a bearer token on outgoing requests and renews the session's tokens. EnsureToken waits for
 * any running renewal, then either sets the header from the stored session or answers false,
 * meaning no usable token; it does not renew by itself. RefreshToken marks a renewal as running,
 * tries the refresh token, falls back to full authorisation and stores the new tokens. The two
 * paths meet in the state provider, which holds back waiting requests, and in the session
 * provider, which carries the tokens from one to the other.
 */
#include "packages/backend/Runtime/Auth/OAuthDelegate.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/UtcClock.h"

#include <exception>
#include <limits>
#include <optional>

namespace Kelmora::Backend::Auth {

namespace {

// The payload in its default text form, for the renewal guard's tag.
std::string PayloadText(const NetworkClient::RequestPayload& payload) {
    if (const auto* text = std::get_if<std::string>(&payload))
        return *text;
    // Compact output; invalid UTF-8 is replaced instead of throwing, so building the tag cannot
    // fail on odd bytes.
    if (const auto* json = std::get_if<Engine::Json>(&payload))
        return json->dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    return {};
}

// Seconds to milliseconds, held at the ends of the range so a wild server value cannot overflow.
std::int64_t Milliseconds(std::int64_t seconds) {
    std::int64_t result = 0;
    // 5 gives 5000, while 9300000000000000 would exceed the 64-bit range and gives the maximum.
    if (__builtin_mul_overflow(seconds, std::int64_t{1000}, &result))
        return seconds < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return result;
}

// Subtraction held at the ends of the range. It overflows upwards only when right is negative, so
// the sign of right alone picks the limit.
std::int64_t Difference(std::int64_t left, std::int64_t right) {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(left, right, &result))
        return right < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return result;
}

// Ends the running renewal when the renewal's step ends, whichever way.
class RenewalGuard {
public:
    explicit RenewalGuard(std::shared_ptr<IOAuthStateProvider> provider) : provider(std::move(provider)) {}
    // A copy would release the same renewal twice.
    RenewalGuard(const RenewalGuard&) = delete;
    RenewalGuard& operator=(const RenewalGuard&) = delete;
    // Runs on a normal return, on an exception and when the suspended coroutine is destroyed, so
    // waiters are not left hanging.
    ~RenewalGuard() { provider->ReleaseAuthorizationRequest(); }

private:
    std::shared_ptr<IOAuthStateProvider> provider;
};

} // namespace

OAuthDelegate::OAuthDelegate(std::shared_ptr<Session::ISessionDataProvider> sessionDataProvider,
                             std::shared_ptr<IOAuthStateProvider> oauthStateProvider,
                             std::shared_ptr<IAuthorizationApi> authorizationApi,
                             std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings,
                             std::shared_ptr<BackendNetworkUtility> backendNetworkUtility)
    : sessionDataProvider(std::move(sessionDataProvider)), oauthStateProvider(std::move(oauthStateProvider)),
      authorizationApi(std::move(authorizationApi)), backendApiSettings(std::move(backendApiSettings)),
      backendNetworkUtility(std::move(backendNetworkUtility)) {
    if (!this->sessionDataProvider)
        throw Engine::ArgumentNullException("sessionDataProvider");
    if (!this->oauthStateProvider)
        throw Engine::ArgumentNullException("oauthStateProvider");
    if (!this->authorizationApi)
        throw Engine::ArgumentNullException("authorizationApi");
    if (!this->backendApiSettings)
        throw Engine::ArgumentNullException("backendApiSettings");
    if (!this->backendNetworkUtility)
        throw Engine::ArgumentNullException("backendNetworkUtility");
}

std::int64_t OAuthDelegate::TimeInMs() {
    return Engine::UtcClock::NowUnixMilliseconds();
}

Engine::Task<bool> OAuthDelegate::EnsureToken(std::shared_ptr<NetworkClient::RequestContext> context) {
    // The shared pointer keeps the delegate alive while the coroutine is suspended; it requires
    // the delegate to be owned by a shared_ptr.
    return Ensure(shared_from_this(), std::move(context));
}

Engine::Task<bool> OAuthDelegate::RefreshToken(std::shared_ptr<NetworkClient::RequestContext> context) {
    return Refresh(shared_from_this(), std::move(context));
}

bool OAuthDelegate::HasValidToken(const Session::SessionData& session) const {
    // The comparison is strict: with a threshold of 1000 and 1000 left, the token already counts
    // as invalid. Ensure dereferences accessToken relying on the HasAccessToken test here.
    return session.HasAccessToken() &&
           backendApiSettings->TokenRefreshThreshold() < Difference(session.ExpiresAt(), TimeInMs());
}

Engine::Task<bool> OAuthDelegate::Ensure(std::shared_ptr<OAuthDelegate> self,
                                         std::shared_ptr<NetworkClient::RequestContext> context) {
    if (!context->ShouldAuthenticate()) {
        // An empty header is left out by the send step.
        context->SetHeader(AuthorizationHeader, "");
        co_return true;
    }
    // A header that is already filled is kept as it is, without waiting or checking expiry; an
    // empty one counts as absent.
    if (const std::string* header = context->Headers().Find(AuthorizationHeader); header && !header->empty())
        co_return true;
    Engine::Task<void> pending;
    // A loop and not a single wait, because another renewal may have begun before this coroutine
    // resumes.
    while (self->oauthStateProvider->IsPendingAuthorization(pending))
        co_await std::move(pending);
    // Read after the wait, so tokens stored by the renewal just finished are the ones seen.
    const std::optional<Session::SessionData>& session = self->sessionDataProvider->GetSessionData();
    if (!session || !self->HasValidToken(*session))
        co_return false;
    context->SetHeader(AuthorizationHeader, Engine::Format(BearerFormat, *session->accessToken));
    co_return true;
}

Engine::Task<bool> OAuthDelegate::Refresh(std::shared_ptr<OAuthDelegate> self,
                                          std::shared_ptr<NetworkClient::RequestContext> context) {
    self->oauthStateProvider->AcquireAuthorizationRequest(
        Engine::Format("URL: {0}\n{1}\n", context->Url(), PayloadText(context->Payload())));
    // Created only after the acquire succeeded: if that throws because another renewal runs, this
    // call must not release the other's. Everything below may throw and still releases.
    RenewalGuard guard(self->oauthStateProvider);
    if (!self->sessionDataProvider->GetSessionData())
        throw Engine::InvalidOperationException("There is no stored session to renew the tokens of.");
    // A copy, since the stored session may be replaced while the requests below are awaited.
    const Session::SessionData session = *self->sessionDataProvider->GetSessionData();
    std::exception_ptr failure;
    if (session.refreshToken && !session.refreshToken->empty()) {
        try {
            const Response::OAuthData reply =
                co_await self->authorizationApi->RefreshAccessRequest(*session.refreshToken, context->CancellationToken());
            self->UpdateSessionData(session, reply);
            co_return true;
        } catch (...) {
            // Kept for later because co_await is not allowed inside a catch handler, and the
            // fallback has to await.
            failure = std::current_exception();
        }
        // Only an auth failure leads to the fallback; any other one ends the renewal and leaves
        // the stored session as it was.
        if (!self->IsAuthException(failure))
            std::rethrow_exception(failure);
        Engine::Debug::LogWarning("refreshToken просрочен. Авторизация с нуля");
    }
    try {
        const Response::Authorization reply = co_await self->authorizationApi->AuthorizationRequest(
            session.userId, session.authToken, Request::Profile::Create(), context->CancellationToken());
        self->UpdateSessionData(session, reply);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (self->IsAuthException(failure))
        self->LogRejectedAuthorization(session);
    // The caller gets the authorisation failure; an earlier refresh failure has been overwritten
    // by it.
    std::rethrow_exception(failure);
}

// Takes the session by value and replaces just the token and time fields, so the user id and auth
// token carry over into the stored copy.
void OAuthDelegate::UpdateSessionData(Session::SessionData session, const Response::OAuthData& reply) {
    session.accessToken = reply.accessToken;
    session.refreshToken = reply.refreshToken;
    session.accessTokenExpireData = Milliseconds(reply.accessTokenExpireDataInSeconds);
    // Device time minus server time: at 10000 ms here and 8 s on the server the offset is 2000,
    // positive when the device clock is ahead.
    session.timeOffset = Difference(TimeInMs(), Milliseconds(reply.serverTimeInSeconds));
    sessionDataProvider->SetCachedData(std::move(session));
}

void OAuthDelegate::LogRejectedAuthorization(const Session::SessionData& session) const {
    // Without a refresh token the empty string decodes to an empty issuer, so the error is still
    // logged.
    const JwtPayload payload = backendNetworkUtility->DecodeToken(session.refreshToken.value_or(std::string()));
    Engine::Debug::LogError(
        "Не удалось получить новые токены. Проверь к какому серверу подключение! Токен от " + payload.iss);
}

} // namespace Kelmora::Backend::Auth

#include "packages/backend/Runtime/Offline/OfflineMessageHandler.h"

#include "engine/core/Exceptions.h"
#include "packages/backend/Runtime/Offline/OfflineResponses.h"
#include "packages/network-client/Runtime/NetworkConstants.h"

namespace Kelmora::Backend::Offline {

namespace {

Engine::Task<NetworkClient::MessageResponse> Answered(NetworkClient::MessageResponse reply) {
    co_return reply;
}

} // namespace

OfflineMessageHandler::OfflineMessageHandler(
    std::shared_ptr<NetworkClient::MessageHandlers::IMessageHandler> wrappedHandler,
    std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings)
    : wrappedHandler(std::move(wrappedHandler)), backendApiSettings(std::move(backendApiSettings)) {
    if (!this->wrappedHandler)
        throw Engine::ArgumentNullException("wrappedHandler");
    if (!this->backendApiSettings)
        throw Engine::ArgumentNullException("backendApiSettings");
}

Engine::Task<NetworkClient::MessageResponse> OfflineMessageHandler::SendAsync(
    std::shared_ptr<NetworkClient::RequestContext> context, NetworkClient::ValueKind kind) {
    if (!backendApiSettings->IsOfflineMode())
        return wrappedHandler->SendAsync(std::move(context), kind);
    NetworkClient::ResponseHeaderMap headers;
    headers[NetworkClient::NetworkConstants::ContentTypeHeader] = NetworkClient::NetworkConstants::JsonContentType;
    return Answered(NetworkClient::MessageResponse(ReplyFor(AbsolutePath(context->Url())), 200, std::move(headers), ""));
}

std::string OfflineMessageHandler::AbsolutePath(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t pathStart = url.find_first_of("/?#", hostStart);
    if (pathStart == std::string::npos || url[pathStart] != '/')
        return "/";
    return url.substr(pathStart, url.find_first_of("?#", pathStart) - pathStart);
}

const std::string& OfflineMessageHandler::ReplyFor(const std::string& path) {
    if (auto cached = responsesCache.find(path); cached != responsesCache.end())
        return cached->second;
    std::string reply;
    if (path == AbsolutePath(backendApiSettings->GetRegistrationUrl()))
        reply = Quenfold::Backend::OfflineResponses::RegistrationJson();
    else if (path == AbsolutePath(backendApiSettings->GetAuthorizationUrl()))
        reply = Quenfold::Backend::OfflineResponses::AuthorizationJson();
    else if (path == AbsolutePath(backendApiSettings->GetAccessRefreshUrl()))
        reply = Quenfold::Backend::OfflineResponses::RefreshTokenJson();
    return responsesCache.emplace(path, std::move(reply)).first->second;
}

} // namespace Kelmora::Backend::Offline

#pragma once

// Answers every request at once in offline mode, without calling the handlers inside: the registration,
// authorisation and token-refresh paths get the canned replies of Quenfold::Backend::OfflineResponses,
// every other path an empty reply; all with code 200 and "Content-Type: application/json". Paths are
// matched exactly, on the URL's path alone (no query), against the three service URLs resolved for the
// current mode. A reply, once chosen for a path, is kept for the rest of the run. Outside offline mode the
// request passes on unchanged.

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"

#include <map>
#include <memory>
#include <string>

namespace Kelmora::Backend::Offline {

class OfflineMessageHandler final : public NetworkClient::MessageHandlers::IMessageHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<NetworkClient::MessageHandlers::IMessageHandler>,
                                      std::shared_ptr<Settings::IBackendApiSettings>>;

    OfflineMessageHandler(std::shared_ptr<NetworkClient::MessageHandlers::IMessageHandler> wrappedHandler,
                          std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings);

    Engine::Task<NetworkClient::MessageResponse> SendAsync(std::shared_ptr<NetworkClient::RequestContext> context,
                                                           NetworkClient::ValueKind kind) override;

    // The URL's path: from the first "/" after the host, without query or fragment; "/" when it has none.
    static std::string AbsolutePath(const std::string& url);

private:
    const std::string& ReplyFor(const std::string& path);

    std::shared_ptr<NetworkClient::MessageHandlers::IMessageHandler> wrappedHandler;
    std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings;
    std::map<std::string, std::string> responsesCache;
};

} // namespace Kelmora::Backend::Offline

ENGINE_TYPE_NAME(Kelmora::Backend::Offline::OfflineMessageHandler, "Kelmora.Backend.Offline.OfflineMessageHandler")

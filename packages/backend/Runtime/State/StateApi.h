#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/backend/Runtime/State/IStateApi.h"
#include "packages/network-client/Runtime/INetworkClient.h"

#include <memory>

namespace Kelmora::Backend::State {

// GET and PUT of GetGameStateUrl() + "/" + user id, authenticated and compressed ("Accept-Encoding" and
// "Content-Encoding" gzip; a GET carries no body), with the state retry settings. The state text goes
// out unchanged; a reply declared "application/json" must be a JSON string, another content type is
// taken as it came.
class StateApi : public IStateApi {
public:
    using Interfaces = Engine::DI::Interfaces<IStateApi>;
    using Inject = Engine::DI::Inject<std::shared_ptr<NetworkClient::INetworkClient>,
                                      std::shared_ptr<Settings::IBackendApiSettings>>;

    StateApi(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
             std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings);

    Engine::Task<std::string> FetchState(std::string userId, Engine::CancellationToken token) override;
    std::shared_ptr<NetworkClient::IRequestHandler> SendState(std::string userId, std::string gameState,
                                                              Engine::CancellationToken token) override;

private:
    NetworkClient::RequestBuilder& Configure(NetworkClient::RequestBuilder& builder) const;
    std::string Url(const std::string& userId) const;

    std::shared_ptr<NetworkClient::INetworkClient> networkClient;
    std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings;
};

} // namespace Kelmora::Backend::State

ENGINE_TYPE_NAME(Kelmora::Backend::State::StateApi, "Kelmora.Backend.State.StateApi")

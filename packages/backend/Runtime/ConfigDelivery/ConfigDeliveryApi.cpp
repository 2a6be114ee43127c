#include "packages/backend/Runtime/ConfigDelivery/ConfigDeliveryApi.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::Backend::ConfigDelivery {

ConfigDeliveryApi::ConfigDeliveryApi(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                                     std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings)
    : networkClient(std::move(networkClient)), backendApiSettings(std::move(backendApiSettings)) {
    if (!this->networkClient)
        throw Engine::ArgumentNullException("networkClient");
    if (!this->backendApiSettings)
        throw Engine::ArgumentNullException("backendApiSettings");
}

Engine::Task<BackendConfig> ConfigDeliveryApi::FetchConfig(std::string version, std::string userId,
                                                           Engine::CancellationToken token) {
    const std::string url = backendApiSettings->GetVersionServiceUrl() + "/" + version + "/" + userId;
    return networkClient->Get(url).RequireAuthentication().ExecuteAsync<BackendConfig>(std::move(token));
}

} // namespace Kelmora::Backend::ConfigDelivery

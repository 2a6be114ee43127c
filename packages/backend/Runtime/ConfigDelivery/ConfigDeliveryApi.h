#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/ConfigDelivery/IConfigDeliveryApi.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/network-client/Runtime/INetworkClient.h"

#include <memory>

namespace Kelmora::Backend::ConfigDelivery {

// GET GetVersionServiceUrl() + "/" + version + "/" + user id, authenticated, with the client's retry
// settings and no compression; the reply decoded as a BackendConfig.
class ConfigDeliveryApi : public IConfigDeliveryApi {
public:
    using Interfaces = Engine::DI::Interfaces<IConfigDeliveryApi>;
    using Inject = Engine::DI::Inject<std::shared_ptr<NetworkClient::INetworkClient>,
                                      std::shared_ptr<Settings::IBackendApiSettings>>;

    ConfigDeliveryApi(std::shared_ptr<NetworkClient::INetworkClient> networkClient,
                      std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings);

    Engine::Task<BackendConfig> FetchConfig(std::string version, std::string userId,
                                            Engine::CancellationToken token) override;

private:
    std::shared_ptr<NetworkClient::INetworkClient> networkClient;
    std::shared_ptr<Settings::IBackendApiSettings> backendApiSettings;
};

} // namespace Kelmora::Backend::ConfigDelivery

ENGINE_TYPE_NAME(Kelmora::Backend::ConfigDelivery::ConfigDeliveryApi, "Kelmora.Backend.ConfigDelivery.ConfigDeliveryApi")

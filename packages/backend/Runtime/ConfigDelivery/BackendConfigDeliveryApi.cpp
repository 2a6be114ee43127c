#include "packages/backend/Runtime/ConfigDelivery/BackendConfigDeliveryApi.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::Backend::ConfigDelivery {

BackendConfigDeliveryApi::BackendConfigDeliveryApi(std::shared_ptr<IConfigDeliveryApi> configDeliveryApi)
    : configDeliveryApi(std::move(configDeliveryApi)) {
    if (!this->configDeliveryApi)
        throw Engine::ArgumentNullException("configDeliveryApi");
}

Engine::Task<BackendConfig> BackendConfigDeliveryApi::FetchConfig(std::string version, std::string userId,
                                                                  Engine::CancellationToken token) {
    return Fetch(configDeliveryApi, std::move(version), std::move(userId), std::move(token));
}

Engine::Task<BackendConfig> BackendConfigDeliveryApi::Fetch(std::shared_ptr<IConfigDeliveryApi> api,
                                                            std::string version, std::string userId,
                                                            Engine::CancellationToken token) {
    BackendConfig config = co_await api->FetchConfig(std::move(version), std::move(userId), std::move(token));
    co_return config;
}

} // namespace Kelmora::Backend::ConfigDelivery

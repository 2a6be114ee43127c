#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/ConfigDelivery/IBackendConfigDeliveryApi.h"
#include "packages/backend/Runtime/ConfigDelivery/IConfigDeliveryApi.h"

#include <memory>

namespace Kelmora::Backend::ConfigDelivery {

// Passes configuration requests to the package's configuration service.
class BackendConfigDeliveryApi : public IBackendConfigDeliveryApi {
public:
    using Interfaces = Engine::DI::Interfaces<IBackendConfigDeliveryApi>;
    using Inject = Engine::DI::Inject<std::shared_ptr<IConfigDeliveryApi>>;

    explicit BackendConfigDeliveryApi(std::shared_ptr<IConfigDeliveryApi> configDeliveryApi);

    Engine::Task<BackendConfig> FetchConfig(std::string version, std::string userId,
                                            Engine::CancellationToken token) override;

private:
    static Engine::Task<BackendConfig> Fetch(std::shared_ptr<IConfigDeliveryApi> api, std::string version,
                                             std::string userId, Engine::CancellationToken token);

    std::shared_ptr<IConfigDeliveryApi> configDeliveryApi;
};

} // namespace Kelmora::Backend::ConfigDelivery

ENGINE_TYPE_NAME(Kelmora::Backend::ConfigDelivery::BackendConfigDeliveryApi,
                 "Kelmora.Backend.ConfigDelivery.BackendConfigDeliveryApi")

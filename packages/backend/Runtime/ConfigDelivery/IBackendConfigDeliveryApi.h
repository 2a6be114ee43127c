#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/backend/Runtime/ConfigDelivery/BackendConfig.h"

#include <string>

namespace Kelmora::Backend::ConfigDelivery {

// The configuration delivery the backend exports to the rest of the system.
class IBackendConfigDeliveryApi {
public:
    virtual ~IBackendConfigDeliveryApi() = default;

    virtual Engine::Task<BackendConfig> FetchConfig(std::string version, std::string userId,
                                                    Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Backend::ConfigDelivery

ENGINE_TYPE_NAME(Kelmora::Backend::ConfigDelivery::IBackendConfigDeliveryApi,
                 "Kelmora.Backend.ConfigDelivery.IBackendConfigDeliveryApi")

#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/backend/Runtime/ConfigDelivery/BackendConfig.h"

#include <string>

namespace Kelmora::Backend::ConfigDelivery {

// The remote configuration of a version for a user.
class IConfigDeliveryApi {
public:
    virtual ~IConfigDeliveryApi() = default;

    // An empty configuration when the reply carries none; fails with the chain's failure.
    virtual Engine::Task<BackendConfig> FetchConfig(std::string version, std::string userId,
                                                    Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Backend::ConfigDelivery

ENGINE_TYPE_NAME(Kelmora::Backend::ConfigDelivery::IConfigDeliveryApi,
                 "Kelmora.Backend.ConfigDelivery.IConfigDeliveryApi")

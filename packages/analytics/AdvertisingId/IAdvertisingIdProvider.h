/*
 * Lets callers await the device's advertising id without knowing how it is read; GetId takes no
 * cancellation token, so callers cannot cancel it.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <string>

namespace Kelmora::Analytics::AdvertisingId {

// The device's advertising id.
class IAdvertisingIdProvider {
public:
    virtual ~IAdvertisingIdProvider() = default;

    virtual Engine::Task<std::string> GetId() = 0;
};

} // namespace Kelmora::Analytics::AdvertisingId

ENGINE_TYPE_NAME(Kelmora::Analytics::AdvertisingId::IAdvertisingIdProvider,
                 "Kelmora.Analytics.AdvertisingId.IAdvertisingIdProvider")

#pragma once

#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Kelmora::Common::AppReloading {

// Guards the application reload: holds keep a reload from starting, and a reload in progress keeps new
// holds (and a second reload) out. Both waits are polled once per frame at the update step.
class IAppReloadingLocker {
public:
    virtual ~IAppReloadingLocker() = default;
    // Waits until no reload is in progress, then takes a hold that lasts until the handle is released.
    virtual Engine::Task<std::unique_ptr<Engine::IDisposable>> Hold() = 0;
    // Fails with InvalidOperationException, before any wait, when a reload is in progress at the time of
    // the call; otherwise waits until no hold is left and takes the in-progress lock.
    virtual Engine::Task<std::unique_ptr<Engine::IDisposable>> Obtain() = 0;
};

} // namespace Kelmora::Common::AppReloading

ENGINE_TYPE_NAME(Kelmora::Common::AppReloading::IAppReloadingLocker,
                 "Kelmora.Common.AppReloading.IAppReloadingLocker")

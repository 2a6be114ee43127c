#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/AppReloading/IAppReloadingLocker.h"

#include <memory>

namespace Kelmora::Common::AppReloading {

// Reload(): obtains the locker's in-progress lock (waiting while holds are taken; failing while another
// reload is in progress), asks the engine to load the first loaded scene by name in place of every scene,
// and releases the lock as soon as the request returns. The engine performs the load at the start of the
// next frame.
class AppReloader : public IAppReloader {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IAppReloadingLocker>>;

    explicit AppReloader(std::shared_ptr<IAppReloadingLocker> appReloadingLocker);

    void Reload() override;

private:
    static Engine::Task<void> Run(std::shared_ptr<IAppReloadingLocker> appReloadingLocker);

    std::shared_ptr<IAppReloadingLocker> appReloadingLocker;
};

} // namespace Kelmora::Common::AppReloading

ENGINE_TYPE_NAME(Kelmora::Common::AppReloading::AppReloader, "Kelmora.Common.AppReloading.AppReloader")

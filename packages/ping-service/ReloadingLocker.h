#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ping-service/IReloadingLocker.h"

#include <memory>

namespace Kelmora::PingService {

// Counted holds on the error handler through the door keeper: the first hold calls its Lock(), the
// release of the last one its Unlock().
class ReloadingLocker : public IReloadingLocker {
public:
    using Interfaces = Engine::DI::Interfaces<IReloadingLocker>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Common::Lockable::DoorKeeper>, std::shared_ptr<IErrorHandler>>;

    ReloadingLocker(std::shared_ptr<Common::Lockable::DoorKeeper> doorKeeper, std::shared_ptr<IErrorHandler> errorHandler);

    std::unique_ptr<Engine::IDisposable> Lock() override;

private:
    std::shared_ptr<Common::Lockable::DoorKeeper> doorKeeper;
    std::shared_ptr<IErrorHandler> errorHandler;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::ReloadingLocker, "Kelmora.PingService.ReloadingLocker")

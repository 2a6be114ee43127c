#pragma once

#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/common/Runtime/Lockable/ILockable.h"

namespace Kelmora::PingService {

// The one place lost connections and failed start-ups go. Callers start HandleError without waiting;
// while the handler is locked it waits until it is unlocked before it acts, and it may be called more
// than once.
class IErrorHandler : public Common::Lockable::ILockable {
public:
    virtual Engine::Task<void> HandleError() = 0;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::IErrorHandler, "Kelmora.PingService.IErrorHandler")

#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::Logger {

// The exported face of ExceptionNotifier. It has no members: holders reach the event through the
// notifier itself.
class IExceptionLogEvents {
public:
    virtual ~IExceptionLogEvents() = default;
};

} // namespace Kelmora::Logger

ENGINE_TYPE_NAME(Kelmora::Logger::IExceptionLogEvents, "Kelmora.Logger.IExceptionLogEvents")

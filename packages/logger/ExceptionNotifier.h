#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/logger/IExceptionLogEvents.h"

#include <exception>

namespace Kelmora::Logger {

// Raised once for every exception that passes an ExceptionNotifiableHandler of the log-handler chain.
class ExceptionNotifier : public IExceptionLogEvents {
public:
    using Interfaces = Engine::DI::Interfaces<IExceptionLogEvents>;

    Engine::Event<std::exception_ptr> ExceptionLogged;

    void NotifyExceptionLogged(std::exception_ptr exception) { ExceptionLogged.Invoke(exception); }
};

} // namespace Kelmora::Logger

ENGINE_TYPE_NAME(Kelmora::Logger::ExceptionNotifier, "Kelmora.Logger.ExceptionNotifier")

#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/Installer.h"

namespace Kelmora::Logger {

// Installs the client logger and, in place of the engine log's handler, a chain of log-handler
// decorators built in a child container:
//   - MessageSerializer, single;
//   - in the child: the log-handler interface bound to the engine log's handler as it is during
//     InstallBindings, then DecorateLogHandlers(child);
//   - the log-handler interface, single, from the child (the decorated chain);
//   - ClientLogger to IClientLogger and Engine::IDisposable, single, non-lazy, so the chain is installed
//     as soon as the container starts and put back when its kernel disposes;
//   - ExceptionNotifier to itself and IExceptionLogEvents, single; the child's handlers take it from here.
//
// Decorators wrap in the order they are added: the first wraps the engine's handler, the last is the
// one the engine calls first. The base chain adds ExceptionNotifiableHandler, then ReleaseLogHandler,
// so no formatted line reaches the engine's handler and exceptions do (then ExceptionLogged is raised).
// A derived installer overrides DecorateLogHandlers to choose another chain.
class ClientLoggerInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override;

protected:
    virtual void DecorateLogHandlers(Engine::DI::DiContainer& subContainer);
};

} // namespace Kelmora::Logger

ENGINE_TYPE_NAME(Kelmora::Logger::ClientLoggerInstaller, "Kelmora.Logger.ClientLoggerInstaller")

/*
 * Builds the log-handler chain in a child container and exposes its outermost handler to the main
 * one, where ClientLogger picks it up and installs it.
 */
#include "packages/logger/ClientLoggerInstaller.h"

#include "engine/core/Debug.h"
#include "engine/core/ILogHandler.h"
#include "engine/di/DiContainer.h"
#include "packages/logger/ClientLogger.h"
#include "packages/logger/ExceptionNotifier.h"
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"
#include "packages/logger/Handlers/ReleaseLogHandler.h"
#include "packages/logger/MessageSerializer.h"

#include <memory>

namespace Kelmora::Logger {

void ClientLoggerInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();

    container.Bind<MessageSerializer>()
        .FromMethod(
            [] { return std::make_shared<MessageSerializer>(MessageSerializer::DefaultJsonSerializer()); })
        .AsSingle();

    std::shared_ptr<Engine::DI::DiContainer> handlers = container.CreateSubContainer();
    // The handler is taken now, before ClientLogger replaces it; reading it later could make the
    // chain wrap itself.
    handlers->Bind<Engine::ILogHandler>().FromInstance(Engine::Debug::LogHandler()).AsSingle();
    DecorateLogHandlers(*handlers);

    container.Bind<Engine::ILogHandler>().FromSubContainerResolve().ByInstance(handlers).AsSingle();
    container.BindInterfacesTo<ClientLogger>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ExceptionNotifier>().AsSingle();
}

// With this chain an exception passes ReleaseLogHandler, then ExceptionNotifiableHandler, then the
// engine's handler, and the event is raised on the way back.
void ClientLoggerInstaller::DecorateLogHandlers(Engine::DI::DiContainer& subContainer) {
    subContainer.Decorate<Engine::ILogHandler>()
        .With<Handlers::ExceptionNotifiableHandler>()
        .With<Handlers::ReleaseLogHandler>();
}

} // namespace Kelmora::Logger

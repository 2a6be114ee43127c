/*
 * Wires logging and the SDK integrations into the scene's container. The logger's objects are
 * installed in a child container, and the parent binds the logger, its exception events and the
 * kernel's interfaces back to that one child. DecorateLogHandlers then shapes the handler chain in
 * whichever container it is handed and switches crash forwarding on as the chain is built. One
 * destroy token is shared by the logger installer and the integrations installer.
 */
#include "Scripts/Integrations/IntegrationsServiceInstaller.h"

#include "Scripts/Integrations/Firebase/CrashlyticsLogger.h"
#include "Scripts/Integrations/Firebase/FirebaseIntegrationPostProcessor.h"
#include "Scripts/Integrations/IntegrationDataProvider.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/ILogHandler.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "engine/di/TypeId.h"
#include "packages/integrations/Runtime/Scripts/IntegrationsInstaller.h"
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"
#include "packages/logger/Handlers/ReleaseLogHandler.h"
#include "packages/logger/IClientLogger.h"
#include "packages/logger/IExceptionLogEvents.h"

namespace Game::Integrations {

void IntegrationsServiceInstaller::Describe(Engine::TypeDescription<IntegrationsServiceInstaller>& type) {
    // The list is described under this string, which is separate from the C++ member name;
    // SetSettings fills the same member from code.
    type.Base<Engine::DI::MonoInstaller>().Field("settings", &IntegrationsServiceInstaller::settings);
}

void IntegrationsServiceInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();

    container.Bind<Kelmora::Integrations::IFirebasePostProcess>().To<Firebase::FirebaseIntegrationPostProcessor>().AsSingle();

    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    child->Bind<Engine::DI::Kernel>().AsCached();
    child->Install<LoggerInstaller>(token);

    // This binding and the next two name the same child, so the logger and the exception events
    // come from one set of objects. Giving each its own child would separate the events from the
    // logger that raises them.
    container.Bind<Kelmora::Logger::IClientLogger>().FromSubContainerResolve().ByInstance(child).AsSingle().NonLazy();
    container.Bind<Kelmora::Logger::IExceptionLogEvents>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();

    container.Bind<Kelmora::Integrations::IIntegrationDataProvider>().To<IntegrationDataProvider>().AsSingle();
    container.Install<Kelmora::Integrations::IntegrationsInstaller>(settings, token);
}

void IntegrationsServiceInstaller::LoggerInstaller::DecorateLogHandlers(Engine::DI::DiContainer& subContainer) {
    // Each With wraps the result of the one before it, so the calls read from innermost to
    // outermost. CrashlyticsLogger has to stay last, because the decorator added below expects the
    // finished instance to be of that type.
    subContainer.Decorate<Engine::ILogHandler>()
        .With<Kelmora::Logger::Handlers::ReleaseLogHandler>()
        .With<Kelmora::Logger::Handlers::ExceptionNotifiableHandler>()
        .With<Firebase::CrashlyticsLogger>();
    // Not a wrapper: starts forwarding on the crash-report handler just created, and hands it on.
    subContainer.AddDecorator(Engine::DI::TypeIdOf<Engine::ILogHandler>(),
                              [token = token](Engine::DI::DiContainer&, const Engine::DI::Instance& created) {
                                  // The instance arrives type-erased: it is first read back as the
                                  // contract it was bound under, and only then narrowed to the
                                  // concrete logger.
                                  auto handler = std::static_pointer_cast<Engine::ILogHandler>(created.shared);
                                  std::dynamic_pointer_cast<Firebase::CrashlyticsLogger>(handler)
                                      ->EnableCrashlyticsLogging(token)
                                      .Forget();
                                  return created;
                              });
}

} // namespace Game::Integrations

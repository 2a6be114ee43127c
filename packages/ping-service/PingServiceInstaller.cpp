/*
 * Wires the ping service inside its own child container and re-exports two of the bindings, so the
 * installing container can resolve the service and the reload lock while the settings binding
 * stays in the child.
 */
#include "packages/ping-service/PingServiceInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/ping-service/PingService.h"
#include "packages/ping-service/ReloadingLocker.h"

namespace Kelmora::PingService {

PingServiceInstaller::PingServiceInstaller(std::shared_ptr<IPingUrlSettings> pingUrlSettings)
    : pingUrlSettings(std::move(pingUrlSettings)) {
    // The check reads the member through this->, because the parameter of the same name has
    // already been moved from.
    if (!this->pingUrlSettings)
        throw Engine::ArgumentNullException("pingUrlSettings");
}

void PingServiceInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    child->Bind<IPingUrlSettings>().FromInstance(pingUrlSettings).AsSingle();
    child->Bind<IPingService>().To<PingService>().AsSingle();
    child->BindInterfacesTo<ReloadingLocker>().AsSingle();

    // Both exports resolve from the same child instance.
    container.Bind<IPingService>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.Bind<IReloadingLocker>().FromSubContainerResolve().ByInstance(child).AsSingle();
}

} // namespace Kelmora::PingService

/*
 * Builds the start-up object in a child container and exposes only its interfaces to the scene's
 * container.
 */
#include "Scripts/Launcher/BootstrapInstaller.h"

#include "Scripts/Launcher/Bootstrap.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

namespace Game::Launcher {

void BootstrapInstaller::Describe(Engine::TypeDescription<BootstrapInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>().Field("adsSettings", &BootstrapInstaller::adsSettings);
}

void BootstrapInstaller::InstallBindings() {
    // Checked before anything is bound, so a missing asset is reported by its field name here and
    // not later as a null constructor argument.
    if (!adsSettings)
        throw Engine::InvalidOperationException("BootstrapInstaller needs its ads settings asset (field \"adsSettings\").");
    Engine::DI::DiContainer& container = Container();
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    child->BindInterfacesAndSelfTo<Bootstrap>().AsSingle().WithArguments(adsSettings);
    container.BindInterfacesTo<Bootstrap>().FromSubContainerResolve().ByInstance(child).AsSingle().NonLazy();
}

} // namespace Game::Launcher

/*
 * Registers the shared services of this package with the container. The version code comes from a
 * described field and is bound as an existing instance, whereas the other bindings name types for
 * the container to create, each as a single instance.
 */
#include "packages/common/Runtime/ProjectCommonInstaller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/AppReloading/AppReloader.h"
#include "packages/common/Runtime/AppReloading/AppReloadingLocker.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/AppReloading/IAppReloadingLocker.h"
#include "packages/common/Runtime/FocusService.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"

namespace Kelmora::Common {

void ProjectCommonInstaller::Describe(Engine::TypeDescription<ProjectCommonInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>().Field("versionCode", &ProjectCommonInstaller::versionCode);
}

void ProjectCommonInstaller::InstallBindings() {
    // Checked before the first binding, so a missing reference fails with none of these bindings
    // made.
    if (!versionCode) {
        throw Engine::InvalidOperationException(
            "ProjectCommonInstaller: the field versionCode references no VersionCodeProvider asset.");
    }
    Engine::DI::DiContainer& container = Container();
    container.Bind<AppLifecycleDispatcher>().FromNewComponentOnNewGameObject().AsSingle();
    // Handles are counted per keeper, so callers must share this one: with two keepers, one could
    // unlock a door the other still holds.
    container.Bind<Lockable::DoorKeeper>().AsSingle();
    // Its constructor takes the dispatcher and the reloader bound here.
    container.BindInterfacesTo<FocusService>().AsSingle();
    container.Bind<AppReloading::IAppReloader>().To<AppReloading::AppReloader>().AsSingle();
    container.Bind<AppReloading::IAppReloadingLocker>().To<AppReloading::AppReloadingLocker>().AsSingle();
    container.Bind<VersionCode::IVersionCodeProvider>().FromInstance(versionCode);
}

} // namespace Kelmora::Common

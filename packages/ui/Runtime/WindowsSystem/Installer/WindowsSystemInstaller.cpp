/*
 * Fills the scene's container with what window containers and their factories ask for. The
 * resolver arrives through the constructor and is handed on as a ready instance, while the other
 * objects are left for the container to create or find.
 */
#include "packages/ui/Runtime/WindowsSystem/Installer/WindowsSystemInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/ui/Runtime/Filter/IUIFilter.h"
#include "packages/ui/Runtime/Filter/UIFilter.h"
#include "packages/ui/Runtime/Filter/UIInputLocker.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowsRoot.h"
#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

namespace Kelmora::UI::WindowsSystem::Installer {

WindowsSystemInstaller::WindowsSystemInstaller(std::shared_ptr<IWindowPathResolver> resolver)
    : windowPathResolver(std::move(resolver)) {
    // Tests the member, because the parameter has already been moved from and would be empty here.
    if (!windowPathResolver)
        throw Engine::ArgumentNullException("windowPathResolver");
}

void WindowsSystemInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<Filter::IUIFilter>()
        .To<Filter::UIFilter>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("UI Filter")
        .AsSingle();
    container.Bind<Kelmora::Common::Lockable::IInputLocker>().To<Filter::UIInputLocker>().AsSingle();
    container.Bind<WindowManager>().FromComponentInHierarchy().AsSingle();
    container.Bind<WindowFactory>().AsTransient();
    // Resolves the WindowManager binding above, so both types lead to the same scene object and no
    // second manager is made.
    container.Bind<IWindowsRoot>().To<WindowManager>().FromResolve().AsSingle();
    container.Bind<IWindowPathResolver>().FromInstance(windowPathResolver).AsSingle();
}

} // namespace Kelmora::UI::WindowsSystem::Installer

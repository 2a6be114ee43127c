/*
 * Checks the window path asset, then binds the prefab factory and the window system into the
 * installer's container.
 */
#include "apps/arena/WindowsInstaller.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/asset-loader/Runtime/DatabasePrefabFactory.h"
#include "packages/ui/Runtime/WindowsSystem/Installer/WindowsSystemInstaller.h"

namespace Arena {

void WindowsInstaller::Describe(Engine::TypeDescription<WindowsInstaller>& type) {
    // The exception text below quotes this field name, so change both together.
    type.Base<Engine::DI::MonoInstaller>().Field("windowPathCache", &WindowsInstaller::windowPathCache);
}

void WindowsInstaller::InstallBindings() {
    // Checked before the first binding, so a missing asset adds nothing to the container.
    if (!windowPathCache)
        throw Engine::InvalidOperationException(
            "WindowsInstaller needs its WindowPathResourceCache asset (field \"windowPathCache\").");
    Engine::DI::DiContainer& container = Container();
    container.BindInterfacesTo<Kelmora::AssetLoader::DatabasePrefabFactory>().AsSingle().WithArguments(
        Engine::AssetDatabase::Main());
    // The explicit conversion passes the asset as IWindowPathResolver while still sharing its
    // ownership.
    container.Install<Kelmora::UI::WindowsSystem::Installer::WindowsSystemInstaller>(
        std::shared_ptr<Kelmora::UI::WindowsSystem::IWindowPathResolver>(windowPathCache));
}

} // namespace Arena

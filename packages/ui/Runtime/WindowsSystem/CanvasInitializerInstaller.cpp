/*
 * Passes the installer's own scene to the canvas initializer as an explicit constructor argument,
 * leaving its cameras to the container.
 */
#include "packages/ui/Runtime/WindowsSystem/CanvasInitializerInstaller.h"

#include "engine/di/DiContainer.h"
#include "packages/ui/Runtime/WindowsSystem/SceneCanvasesInitializer.h"

namespace Kelmora::UI::WindowsSystem {

void CanvasInitializerInstaller::InstallBindings() {
    Container().BindInterfacesTo<SceneCanvasesInitializer>().AsSingle().WithArguments(scene).NonLazy();
}

} // namespace Kelmora::UI::WindowsSystem

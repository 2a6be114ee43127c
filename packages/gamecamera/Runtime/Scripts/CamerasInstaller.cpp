/*
 * Checks the scene references, fills a child container, then exposes parts of it through the
 * installing container. All checks come before the first binding, so a failed check leaves nothing
 * half bound by this method. The child has to exist before the outer bindings, which take it as
 * their source.
 */
#include "packages/gamecamera/Runtime/Scripts/CamerasInstaller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"
#include "packages/gamecamera/Runtime/Scripts/Adapter/GameCameraAdapter.h"
#include "packages/gamecamera/Runtime/Scripts/Adapter/UiCameraAdapter.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelityController.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelityModeData.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/IGraphicsFidelity.h"

namespace Kelmora::GameCamera {

namespace {

// Never returns, so the code after a check can rely on the reference being set.
[[noreturn]] void Missing(const char* what) {
    throw Engine::InvalidOperationException(std::string("CamerasInstaller needs ") + what + ".");
}

} // namespace

void CamerasInstaller::Describe(Engine::TypeDescription<CamerasInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>()
        .Field("worldCamera", &CamerasInstaller::worldCamera)
        .Field("uiCamera", &CamerasInstaller::uiCamera)
        .Field("fidelitySettings", &CamerasInstaller::fidelitySettings);
}

void CamerasInstaller::InstallBindings() {
    using namespace Adapter;
    using namespace GraphicsFidelity;
    using ModeStorage = Common::Storage::PersistentStorage<GraphicsFidelityModeData>;

    Engine::Camera* world = worldCamera.Get();
    if (world == nullptr)
        Missing("its world camera (field \"worldCamera\")");
    if (!uiCamera)
        Missing("its interface camera (field \"uiCamera\")");
    if (!fidelitySettings)
        Missing("its GraphicsFidelitySettings asset (field \"fidelitySettings\")");
    // Dereferences the world camera, so its null check has to come first.
    auto* brain = world->GetComponent<Engine::CameraBrain>();
    if (brain == nullptr)
        Missing("a CameraBrain on the world camera's object");

    Engine::DI::DiContainer& container = Container();
    auto child = container.CreateSubContainer();
    child->Bind<Engine::DI::Kernel>().AsCached();
    // Within this method just the child binds Engine::Camera, and it means the world camera there;
    // the interface camera is handed to its adapter as an argument instead.
    child->Bind<Engine::Camera>().FromInstance(world).AsSingle();
    child->Bind<Engine::CameraBrain>().FromInstance(brain).AsSingle();
    // Bound under its own type too, because the outer binding below asks the child for
    // GameCameraAdapter itself.
    child->BindInterfacesAndSelfTo<GameCameraAdapter>().AsSingle();
    child->BindInterfacesTo<GraphicsFidelityController>().AsSingle().NonLazy();
    child->Bind<GraphicsFidelitySettings>().FromInstance(fidelitySettings).AsSingle();
    // The storage is built from a path, so a method creates it. The type must match the
    // ModeStorage that GraphicsFidelityController injects.
    child->Bind<ModeStorage>()
        .FromMethod([] { return std::make_shared<ModeStorage>(Engine::Application::persistentDataPath()); })
        .AsSingle();

    container.BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
    container.BindInterfacesTo<UiCameraAdapter>().AsSingle().WithArguments(uiCamera);
    // One statement for five interfaces, so they all lead to the child's single adapter.
    container.Bind<IWorldCamera, IBaseCamera, IWorldCameraController, IWorldCameraEvents, ICameraUtility>()
        .To<GameCameraAdapter>()
        .FromSubContainerResolve()
        .ByInstance(child)
        .AsSingle();
    container.Bind<IGraphicsFidelity>().FromSubContainerResolve().ByInstance(child).AsSingle();
}

} // namespace Kelmora::GameCamera

#include "packages/inputsystem/Runtime/Scripts/InputSystemInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/CameraRaycasterView.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/Scene2DRaycaster.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/Scene3DRaycaster.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/SceneTappingController.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/DragGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/LongTapGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/PinchGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/SwipeGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/TapGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/UITouchHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/InteractionDispatcher.h"

namespace Kelmora::InputSystem {

namespace {

template <class... Handlers>
void BindHandlers(Engine::DI::DiContainer& child) {
    (child.BindInterfacesAndSelfTo<Handlers>().AsSingle(), ...);
}

template <class... Handlers>
void ExportHandlers(Engine::DI::DiContainer& container,
                    const std::shared_ptr<Engine::DI::DiContainer>& child) {
    (container.Bind<Handlers>().FromSubContainerResolve().ByInstance(child).AsSingle(), ...);
}

} // namespace

InputSystemInstaller::InputSystemInstaller(std::shared_ptr<Settings::KelmoraInputSettings> settings)
    : settings(std::move(settings)) {
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
}

void InputSystemInstaller::InstallBindings() {
    using namespace Touch;
    using namespace Touch::Gestures;
    using namespace SceneTapping;
    using namespace SceneTapping::Raycasters;

    Engine::DI::DiContainer& container = Container();
    auto child = container.CreateSubContainer();
    child->Bind<Engine::DI::Kernel>().AsCached();
    const bool activate = settings->activateOnLoad;
    child->Bind<ControlsMap>()
        .FromMethod([activate] {
            auto map = std::make_shared<ControlsMap>();
            if (activate)
                map->Enable();
            return map;
        })
        .AsSingle();
    child->BindInterfacesAndSelfTo<PointerInputManager>().AsSingle();
    child->BindInterfacesAndSelfTo<InteractionDispatcher>().AsSingle();
    child->Bind<Settings::KelmoraInputSettings>().FromInstance(settings).AsSingle();
    child->Bind<Settings::TouchInputSettings>().FromInstance(settings->touchInputSettings).AsSingle();
    child->Bind<RaycastSettings>().FromInstance(settings->raycastSettings).AsSingle();
    child->Bind<Settings::CameraInputSettings>().FromInstance(settings->cameraInputSettings).AsSingle();
    BindHandlers<UITouchHandler, LongTapGestureHandler, SwipeGestureHandler, PinchGestureHandler,
                 DragGestureHandler, TapGestureHandler>(*child);

    container.BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
    container.Bind<PointerInputManager>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.Bind<ControlsMap>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.Bind<ISceneTappingController>().FromSubContainerResolve().ByInstance(child).AsSingle();
    ExportHandlers<UITouchHandler, LongTapGestureHandler, SwipeGestureHandler, PinchGestureHandler,
                   DragGestureHandler, TapGestureHandler>(container, child);

    child->BindInterfacesAndSelfTo<SceneTappingController>().AsSingle();
    child->Bind<BaseSceneRaycaster>().To<Scene2DRaycaster>().AsSingle();
    child->Bind<BaseSceneRaycaster>().To<Scene3DRaycaster>().AsSingle();
    child->Bind<IRaycasterView>().To<CameraRaycasterView>().AsSingle();
}

} // namespace Kelmora::InputSystem

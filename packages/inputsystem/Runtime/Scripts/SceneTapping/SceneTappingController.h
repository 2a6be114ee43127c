#pragma once

// Kelmora::InputSystem::SceneTapping::SceneTappingController: hands recognised taps to the scene. A tap
// is cast from its release point (pixels, z 0) with the raycaster of the chosen type; the first
// component of the hit object that is an IInputTapHandler gets OnTap(hit point), then
// OnSceneObjectTapped(hit object) is raised. An object without such a component raises nothing.
// Taps arrive from Initialize until Lock or Dispose; Unlock resumes them (never twice subscribed).

#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/ISceneTappingController.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/RaycastSettings.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/BaseSceneRaycaster.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/TapGestureHandler.h"

#include <memory>
#include <vector>

namespace Kelmora::InputSystem::SceneTapping {

class SceneTappingController : public ISceneTappingController,
                               public Engine::DI::IInitializable,
                               public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<ISceneTappingController, Common::Lockable::ILockable>;
    using Inject =
        Engine::DI::Inject<std::shared_ptr<Touch::Gestures::TapGestureHandler>,
                           std::vector<std::shared_ptr<Raycasters::BaseSceneRaycaster>>, RaycastSettings>;
    SceneTappingController(std::shared_ptr<Touch::Gestures::TapGestureHandler> tapGestureHandler,
                           std::vector<std::shared_ptr<Raycasters::BaseSceneRaycaster>> sceneRaycasters,
                           RaycastSettings raycastSettings);

    Engine::Event<Engine::GameObject*> OnSceneObjectTapped;

    void Initialize() override;
    void Enable();
    void Disable();
    void Lock() override { Disable(); }
    void Unlock() override { Enable(); }
    void Dispose() override { Disable(); }

    void SetRaycastType(SceneRaycastType type) override;
    bool GetRaycastHit(const Engine::Vector3& point, RaycastHitInfo& raycastHit) override;

private:
    void OnTapped(const Touch::Gestures::TapInput& tap);

    std::shared_ptr<Touch::Gestures::TapGestureHandler> tapGestureHandler;
    std::vector<std::shared_ptr<Raycasters::BaseSceneRaycaster>> sceneRaycasters;
    RaycastSettings raycastSettings;
    std::shared_ptr<Raycasters::BaseSceneRaycaster> sceneRaycaster;
    Engine::EventSubscription tapSubscription;
};

} // namespace Kelmora::InputSystem::SceneTapping

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::SceneTappingController,
                 "Kelmora.InputSystem.SceneTapping.SceneTappingController")

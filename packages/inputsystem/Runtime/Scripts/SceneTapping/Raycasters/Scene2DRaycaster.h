/*
 * Supplies the 2D variant of the shared raycaster: the base class builds the ray and mask, and
 * this class only names its type and does the cast. Construction is inherited, with the view and
 * settings in the order of the Inject list.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/BaseSceneRaycaster.h"

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

// Scene taps cast into 2D physics; the hit point is (x, y, 0).
class Scene2DRaycaster : public BaseSceneRaycaster {
public:
    using Interfaces = Engine::DI::Interfaces<ISceneRaycaster>;
    using Inject = Engine::DI::Inject<std::shared_ptr<IRaycasterView>, RaycastSettings>;
    using BaseSceneRaycaster::BaseSceneRaycaster;

    // SceneTappingController compares this with the requested type to choose a raycaster, so two
    // bound raycasters with the same value would leave the later one unused.
    SceneRaycastType Type() const override { return SceneRaycastType::TwoDimensions; }

protected:
    bool DoRaycast(const Engine::Ray& worldRay, float raycastDepth, std::int32_t layerMask,
                   RaycastHitInfo& hitInfo) override;
};

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::Raycasters::Scene2DRaycaster,
                 "Kelmora.InputSystem.SceneTapping.Raycasters.Scene2DRaycaster")

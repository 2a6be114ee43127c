#pragma once

// Kelmora::InputSystem::SceneTapping::Raycasters::BaseSceneRaycaster: casts the view's ray through a
// screen point, defaultRaycastDepth long (kept within 0 to 1000), on the layers that are both
// interactable and drawn by the view's camera.

#include "engine/core/Math/Ray.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/RaycastSettings.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/IRaycasterView.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/ISceneRaycaster.h"

#include <cstdint>
#include <memory>

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

class BaseSceneRaycaster : public ISceneRaycaster {
public:
    BaseSceneRaycaster(std::shared_ptr<IRaycasterView> view, RaycastSettings settings)
        : view(std::move(view)), settings(settings) {}

    bool Raycast(const Engine::Vector3& point, RaycastHitInfo& raycastHit) override;
    virtual SceneRaycastType Type() const = 0;

protected:
    virtual bool DoRaycast(const Engine::Ray& worldRay, float raycastDepth, std::int32_t layerMask,
                           RaycastHitInfo& hitInfo) = 0;

private:
    std::shared_ptr<IRaycasterView> view;
    RaycastSettings settings;
};

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

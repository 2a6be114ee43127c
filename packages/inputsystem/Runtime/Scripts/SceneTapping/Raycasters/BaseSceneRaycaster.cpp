/*
 * Prepares the ray, length and layer mask shared by both kinds of physics, then leaves the cast to
 * the derived class.
 */
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/BaseSceneRaycaster.h"

#include <algorithm>

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

bool BaseSceneRaycaster::Raycast(const Engine::Vector3& point, RaycastHitInfo& raycastHit) {
    raycastHit = RaycastHitInfo{};
    const Engine::Ray ray = view->ScreenPointToRay(point);
    // A layer must be set in both masks: interactable 0b0110 with drawn 0b0011 leaves 0b0010.
    const std::int32_t mask = settings.interactableLayers.Value() & view->CullingMask();
    // A depth of 2500 is cast as 1000 and one of -5 as 0.
    return DoRaycast(ray, std::clamp(settings.defaultRaycastDepth, 0.0f, 1000.0f), mask, raycastHit);
}

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

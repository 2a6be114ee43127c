/*
 * Casts the prepared ray into 3D physics and reports the collider's object with its world point,
 * or an empty record on a miss.
 */
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/Scene3DRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

bool Scene3DRaycaster::DoRaycast(const Engine::Ray& worldRay, float raycastDepth, std::int32_t layerMask,
                                 RaycastHitInfo& hitInfo) {
    Engine::RaycastHit hit;
    Engine::Collider* collider = nullptr;
    // The collider is read only after a reported hit; otherwise it stays null and takes the miss
    // path below.
    if (Engine::Physics::Raycast(worldRay, hit, raycastDepth, layerMask))
        collider = hit.collider();
    if (collider == nullptr) {
        hitInfo = RaycastHitInfo{};
        return false;
    }
    hitInfo.gameObject = &collider->gameObject();
    // Unlike the 2D raycaster, this keeps the z of the hit.
    hitInfo.point = hit.point();
    return true;
}

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

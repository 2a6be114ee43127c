/*
 * Casts the prepared ray into 2D physics and translates the result into the engine-neutral hit
 * record, or an empty one on a miss.
 */
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/Scene2DRaycaster.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

bool Scene2DRaycaster::DoRaycast(const Engine::Ray& worldRay, float raycastDepth, std::int32_t layerMask,
                                 RaycastHitInfo& hitInfo) {
    const Engine::RaycastHit2D hit = Engine::Physics2D::GetRayIntersection(worldRay, raycastDepth, layerMask);
    // A hit without a collider is treated as a miss, so success always comes with an object.
    Engine::Collider2D* collider = hit ? hit.collider() : nullptr;
    if (collider == nullptr) {
        hitInfo = RaycastHitInfo{};
        return false;
    }
    hitInfo.gameObject = &collider->gameObject();
    // The 2D point has no depth, so z is fixed at 0: a hit at (3, 4) is reported as (3, 4, 0).
    hitInfo.point = Engine::Vector3(hit.point().x, hit.point().y, 0.0f);
    return true;
}

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

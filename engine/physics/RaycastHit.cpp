/*
 * Carries one ray hit back to the caller; both accessors resolve the collider handle afresh on
 * each call, so a stored hit needs its null check repeated.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Engine {

RaycastHit::RaycastHit(Collider* collider, const Vector3& point, const Vector3& normal, float distance)
    : collider_(collider), point_(point), normal_(normal), distance_(distance) {}

Collider* RaycastHit::collider() const {
    return collider_.Get();
}

Transform* RaycastHit::transform() const {
    Collider* hit = collider_.Get();
    return hit != nullptr ? &hit->transform() : nullptr;
}

} // namespace Engine

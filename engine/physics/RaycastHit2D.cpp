/*
 * Carries one 2D hit; only the full constructor sets hit_, so the bool test stays true after the
 * collider is removed, while collider() and transform() then read null.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

RaycastHit2D::RaycastHit2D(Collider2D* collider, const Vector2& point, const Vector2& normal, float distance,
                           float fraction)
    : collider_(collider), point_(point), normal_(normal), distance_(distance), fraction_(fraction),
      hit_(true) {}

Collider2D* RaycastHit2D::collider() const {
    return collider_.Get();
}

Transform* RaycastHit2D::transform() const {
    Collider2D* hit = collider_.Get();
    return hit != nullptr ? &hit->transform() : nullptr;
}

} // namespace Engine

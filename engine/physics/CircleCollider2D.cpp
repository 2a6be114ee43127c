/*
 * Tests points against a circle in world space, comparing squared distances so no square root is
 * needed.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/assets/TypeDescription.h"

#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    RequireLength("CircleCollider2D.radius", radius);
    radius_ = radius;
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const {
    // A radius of 0.5 on an object scaled 2 by 3 reaches 1.5; a point exactly that far away counts
    // as inside.
    const float reach = std::fabs(radius_) * PlaneScale();
    const Vector2 center = WorldCenter();
    const float dx = point.x - center.x;
    const float dy = point.y - center.y;
    return dx * dx + dy * dy <= reach * reach;
}

void CircleCollider2D::Describe(TypeDescription<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}

} // namespace Engine

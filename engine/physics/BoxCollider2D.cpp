/*
 * Validates a rectangle's size and tests points against it in the collider's local space.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/TypeDescription.h"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetSize(const Vector2& size) {
    RequireLength("BoxCollider2D.size.x", size.x);
    RequireLength("BoxCollider2D.size.y", size.y);
    size_ = size;
}

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
    Vector2 local;
    // When the point cannot be brought into local space, it counts as outside.
    if (!ToLocal(point, &local))
        return false;
    // Edges are included: with width 2, a local x of exactly 1 is inside.
    return std::fabs(local.x) <= std::fabs(size_.x) * 0.5f && std::fabs(local.y) <= std::fabs(size_.y) * 0.5f;
}

void BoxCollider2D::Describe(TypeDescription<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}

} // namespace Engine

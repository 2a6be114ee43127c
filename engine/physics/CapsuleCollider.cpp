/*
 * Validates a capsule's dimensions and turns them into a world-space segment with a radius around
 * it. The setters check first, then store and report the change through ShapeChanged, so a refused
 * value alters nothing.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    RequireLength("CapsuleCollider.radius", radius);
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    RequireLength("CapsuleCollider.height", height);
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2)
        throw ArgumentOutOfRangeException("direction", "A capsule's direction is 0 (X), 1 (Y) or 2 (Z).");
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ComputeWorldShape(const Matrix4x4& localToWorld) const {
    // A direction outside 0..2 can only come from a file; such a capsule stands along Y.
    const int along = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
    const Vector3 axis = ColliderShape::Column(localToWorld, along);
    const float axisScale = axis.Magnitude();
    // The modulo picks the two other axes: for direction 2 (Z) these are 0 and 1.
    const float sideScale = std::max(ColliderShape::Column(localToWorld, (along + 1) % 3).Magnitude(),
                                     ColliderShape::Column(localToWorld, (along + 2) % 3).Magnitude());
    const float radius = std::fabs(radius_) * sideScale;
    // Half the distance between the sphere centres. At scale 1, height 2 and radius 0.5 give 0.5;
    // height 0.8 would give -0.1, which is clamped to 0 and leaves a sphere.
    const float half = std::max(0.0f, std::fabs(height_) * axisScale * 0.5f - radius);
    const Vector3 center = localToWorld.MultiplyPoint3x4(center_);
    // The axis still carries the scale, so dividing by axisScale makes the offset exactly half
    // long; a zero scale is kept out of the division.
    const Vector3 offset = axisScale > 0.0f ? axis * (half / axisScale) : Vector3::Zero();
    return ColliderShape::Capsule(center - offset, center + offset, radius);
}

void CapsuleCollider::Describe(TypeDescription<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::center_)
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

} // namespace Engine

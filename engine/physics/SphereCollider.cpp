/*
 * Checks and stores the sphere's radius, and builds its world shape from the matrix passed in; the
 * check comes before the assignment, so a throw leaves the old radius in place.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    RequireLength("SphereCollider.radius", radius);
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::ComputeWorldShape(const Matrix4x4& localToWorld) const {
    // Column lengths of 1, 3 and 2 turn a radius of 0.5 into 1.5.
    const float scale = std::max({ColliderShape::Column(localToWorld, 0).Magnitude(),
                                  ColliderShape::Column(localToWorld, 1).Magnitude(),
                                  ColliderShape::Column(localToWorld, 2).Magnitude()});
    return ColliderShape::Sphere(localToWorld.MultiplyPoint3x4(center_), std::fabs(radius_) * scale);
}

void SphereCollider::Describe(TypeDescription<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center_).Field("radius", &SphereCollider::radius_);
}

} // namespace Engine

/*
 * Validates a box's size and turns its local centre and size into a world-space box with unit axes
 * and half lengths.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <cmath>

namespace Engine {

void BoxCollider::SetSize(const Vector3& size) {
    // All three components are checked before anything is stored, so an exception leaves the old
    // size intact.
    RequireLength("BoxCollider.size.x", size.x);
    RequireLength("BoxCollider.size.y", size.y);
    RequireLength("BoxCollider.size.z", size.z);
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::ComputeWorldShape(const Matrix4x4& localToWorld) const {
    static const Vector3 Unit[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 axes[3];
    Vector3 half;
    for (int i = 0; i < 3; ++i) {
        const Vector3 column = ColliderShape::Column(localToWorld, i);
        const float scale = column.Magnitude();
        // A column of zero length has no direction to normalise, so the matching world axis stands
        // in.
        axes[i] = scale > 0.0f ? column / scale : Unit[i];
        // Size 3 at scale 2 gives a half length of 3.
        half[i] = std::fabs(size_[i]) * 0.5f * scale;
    }
    return ColliderShape::Box(localToWorld.MultiplyPoint3x4(center_), axes, half);
}

void BoxCollider::Describe(TypeDescription<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
}

} // namespace Engine

#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider;
class Transform;

// What a ray met: the collider, the world point, the surface normal there and the distance along the
// ray. The collider is held by handle: collider() reads null once it has been removed.
class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(Collider* collider, const Vector3& point, const Vector3& normal, float distance);

    // Null for an empty hit or once the collider is gone.
    Collider* collider() const;
    // The collider's transform; null when collider() is.
    Transform* transform() const;
    const Vector3& point() const { return point_; }
    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }

private:
    Ref<Collider> collider_;
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0.0f;
};

} // namespace Engine

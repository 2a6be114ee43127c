#pragma once

#include "engine/core/Math/Vector2.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider2D;
class Transform;

// What a 2D query met. Tests true when something was hit; the collider is held by handle and reads
// null once it has been removed.
class RaycastHit2D {
public:
    RaycastHit2D() = default;
    RaycastHit2D(Collider2D* collider, const Vector2& point, const Vector2& normal, float distance,
                 float fraction);

    explicit operator bool() const { return hit_; }
    Collider2D* collider() const;
    Transform* transform() const;
    const Vector2& point() const { return point_; }
    // Zero for GetRayIntersection, which meets the collider's plane rather than an edge.
    const Vector2& normal() const { return normal_; }
    float distance() const { return distance_; }
    // distance() as a share of the query's length (0 for an unbounded query).
    float fraction() const { return fraction_; }

private:
    Ref<Collider2D> collider_;
    Vector2 point_;
    Vector2 normal_;
    float distance_ = 0.0f;
    float fraction_ = 0.0f;
    bool hit_ = false;
};

} // namespace Engine

#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule round `center` (object space) along the object's X, Y or Z axis (`direction` 0, 1 or 2),
// `height` from end to end including the two half spheres of `radius`. A height below 2 * radius gives a
// sphere. The height scales with the world scale along the axis, the radius with the larger of the
// other two. Asset fields: "isTrigger", "center", "radius", "height", "direction".
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    // Throws ArgumentException for a negative or non-finite value.
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Throws ArgumentOutOfRangeException outside 0..2.
    void SetDirection(int direction);

    ColliderShape ComputeWorldShape(const Matrix4x4& localToWorld) const override;

    static void Describe(TypeDescription<CapsuleCollider>& type);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CapsuleCollider, "Engine.CapsuleCollider")

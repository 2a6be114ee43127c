#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere of `radius` round `center` (object space). The radius scales with the largest axis of the
// object's world scale. Asset fields: "isTrigger", "center", "radius".
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    // Throws ArgumentException for a negative or non-finite radius.
    void SetRadius(float radius);

    ColliderShape ComputeWorldShape(const Matrix4x4& localToWorld) const override;

    static void Describe(TypeDescription<SphereCollider>& type);

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::SphereCollider, "Engine.SphereCollider")

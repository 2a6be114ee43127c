#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box of `size` round `center`, in object space: it turns and scales with the object.
// Asset fields: "isTrigger", "center", "size".
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    const Vector3& size() const { return size_; }
    // Throws ArgumentException for a negative or non-finite component.
    void SetSize(const Vector3& size);

    ColliderShape ComputeWorldShape(const Matrix4x4& localToWorld) const override;

    static void Describe(TypeDescription<BoxCollider>& type);

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::BoxCollider, "Engine.BoxCollider")

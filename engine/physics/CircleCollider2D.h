#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle of `radius` round `offset`; the radius scales with the larger of the object's X and Y scale.
// Asset fields: "isTrigger", "offset", "radius".
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;

    float radius() const { return radius_; }
    // Throws ArgumentException for a negative or non-finite radius.
    void SetRadius(float radius);

    bool OverlapPoint(const Vector2& point) const override;

    static void Describe(TypeDescription<CircleCollider2D>& type);

private:
    float radius_ = 0.5f;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CircleCollider2D, "Engine.CircleCollider2D")

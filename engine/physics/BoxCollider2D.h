#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle of `size` round `offset`, turned and scaled with the object.
// Asset fields: "isTrigger", "offset", "size".
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;

    const Vector2& size() const { return size_; }
    // Throws ArgumentException for a negative or non-finite component.
    void SetSize(const Vector2& size);

    bool OverlapPoint(const Vector2& point) const override;

    static void Describe(TypeDescription<BoxCollider2D>& type);

private:
    Vector2 size_ = Vector2(1.0f, 1.0f);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::BoxCollider2D, "Engine.BoxCollider2D")

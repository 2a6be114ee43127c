#pragma once

// Engine::Collider2D: base of the flat colliders (BoxCollider2D, CircleCollider2D) that 2D queries
// (Physics2D) test. A 2D collider lies in the XY plane at its object's world z; its shape follows the
// object's position, its rotation about Z and its X/Y scale. 2D colliders are separate from the 3D
// physics world: they take part in no trigger contacts and do not block character controllers.

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& offset) { offset_ = offset; }

    // Whether the world point (x, y) lies inside or on the shape, from the transform as it is now.
    virtual bool OverlapPoint(const Vector2& point) const = 0;

    std::uint64_t creationId() const { return creationId_; }
    // Every 2D collider alive, in creation order.
    static const std::vector<Collider2D*>& All();

    static void Describe(TypeDescription<Collider2D>& type);

protected:
    Collider2D();
    // The world point in the object's own X/Y coordinates less the offset; false when the object's
    // plane is squashed to a line.
    bool ToLocal(const Vector2& point, Vector2* local) const;
    // World (x, y) of the offset point, and the larger of the object's X and Y world scale.
    Vector2 WorldCenter() const;
    float PlaneScale() const;
    static void RequireLength(const char* what, float value);

private:
    bool isTrigger_ = false;
    Vector2 offset_;
    std::uint64_t creationId_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Collider2D, "Engine.Collider2D")

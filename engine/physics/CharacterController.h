#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

#include <limits>
#include <span>

namespace Engine {

// A capsule that stays upright (world Y) whatever the object's rotation, moved by Move: the motion is
// applied in small sub-steps and after each the capsule is pushed out of the solid colliders it entered,
// so it slides along walls and floors instead of passing through them. Solid colliders are the enabled
// non-trigger colliders that are not character controllers, on layers that collide with the
// controller's (Physics::IgnoreLayerCollision), outside the controller's own object and children.
// Other controllers never block, and there is no gravity: a motion without a downward part keeps the
// height. Like any collider, the controller meets triggers (it is not a trigger itself).
//
// Asset fields: "center", "radius", "height", "skinWidth", "stepOffset", "slopeLimit",
// "minMoveDistance". The radius scales with the larger of the world scale's X and Z, the height with Y.
class CharacterController final : public Collider {
public:
    CharacterController() = default;

    // Moves by `motion` (world space) and returns the sides that touched something. A motion shorter
    // than minMoveDistance() is not applied. On a disabled controller or an inactive object nothing
    // moves, a warning is logged and the result is None.
    CollisionFlags Move(const Vector3& motion);

    bool isGrounded() const { return HasFlags(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // Displacement of the last Move divided by the frame's delta time (zero when no time passed).
    const Vector3& velocity() const { return velocity_; }

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    // Setters throw ArgumentException for negative or non-finite values.
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    // Degrees: a contact whose normal is within this angle of up counts as ground (Below).
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance);

    ColliderShape ComputeWorldShape(const Matrix4x4& localToWorld) const override;

    static void Describe(TypeDescription<CharacterController>& type);

protected:
    bool BlocksControllers() const override { return false; }

private:
    struct Capsule {
        Vector3 p0;
        Vector3 p1;
        float radius = 0.0f;
    };
    // The world shape's segment and radius.
    Capsule WorldCapsule(const Matrix4x4& localToWorld) const;
    // The motion in sub-steps from start, each followed by the push-out rounds against `solids`; low and
    // high are the capsule's segment ends relative to its position. Returns where it ends.
    Vector3 PushOut(const Vector3& start, const Vector3& motion, const Vector3& low, const Vector3& high,
                    float radius, float groundCos, std::span<const ColliderShape* const> solids);
    // cos(slopeLimit), computed again only when the limit changed.
    float GroundCos();

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float skinWidth_ = 0.08f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float groundCosLimit_ = std::numeric_limits<float>::quiet_NaN();
    float groundCos_ = 0.0f;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CharacterController, "Engine.CharacterController")

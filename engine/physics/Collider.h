#pragma once

// Engine::Collider: base of the physics shapes attached to game objects (SphereCollider, CapsuleCollider,
// BoxCollider, CharacterController). A collider takes part in the physics world while it is enabled, its
// object is active in the hierarchy and it has not been removed; an object marked with Destroy stays in
// the world until the end of the frame, like the rest of the object. Its layer is the object's layer.
//
// Trigger contacts: a pair of colliders in which at least one is a trigger reports OnTriggerEnter on the
// first fixed step they overlap, OnTriggerStay on every later step and OnTriggerExit on the first step
// they no longer overlap, to every MonoBehaviour on both objects (see PhysicsWorld.h for the exact rules).
// Collider shapes use the transform's world pose as of the last sync (start of the fixed step,
// Physics::SyncTransforms); bounds(), ClosestPoint() and Raycast() on a collider read the transform now.

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>

namespace Engine {

class RaycastHit;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) {
        isTrigger_ = isTrigger;
        ShapeChanged();
    }

    // World axis-aligned box around the collider, from the transform as it is now.
    Bounds bounds() const;
    // The point of the collider nearest to `position` (position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    // This collider alone against the ray, up to maxDistance; a ray starting inside hits nothing.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // Increases with every collider made in the process; orders contacts and query results.
    std::uint64_t creationId() const { return creationId_; }

    // The world shape for the given object-to-world matrix (lengths use its column lengths).
    virtual ColliderShape ComputeWorldShape(const Matrix4x4& localToWorld) const = 0;
    ColliderShape CurrentWorldShape() const;

    static void Describe(TypeDescription<Collider>& type);

protected:
    Collider();
    void EnabledChanged() override;
    // Throws ArgumentException naming `what` unless value is finite and not negative.
    static void RequireLength(const char* what, float value);
    // Tells the physics world that a shape setting changed, so that it computes the shape again.
    void ShapeChanged();
    // Whether character controllers are stopped by this collider when it is not a trigger.
    virtual bool BlocksControllers() const { return true; }

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    std::uint64_t creationId_ = 0;
    // Book-keeping of the physics world: slot in its table, the world run it belongs to, and a counter
    // bumped whenever the collider leaves the world, so that contacts it had are not continued.
    std::uint32_t worldSlot_ = 0;
    std::uint64_t worldRun_ = 0;
    std::uint32_t presence_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Collider, "Engine.Collider")

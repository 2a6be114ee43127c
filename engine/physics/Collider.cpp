/*
 * Keeps each collider registered with the physics world from construction to destruction, tells
 * the world about enabled and shape changes, and answers single-collider queries. Those queries
 * rebuild the shape from the current transform on each call, so they do not depend on the world's
 * last sync.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGeometry.h"

#include <cmath>
#include <string>

namespace Engine {

// Runs before the derived part exists, so Add must not call ComputeWorldShape, which is still pure
// virtual here.
Collider::Collider() {
    PhysicsWorld::Instance().Add(*this);
}

Collider::~Collider() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::Describe(TypeDescription<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger_);
}

void Collider::EnabledChanged() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    if (enabled())
        world.NoteReturned(*this);
    else
        world.NoteLeft(*this);
}

void Collider::ShapeChanged() {
    PhysicsWorld::Instance().NoteShapeChanged(*this);
}

void Collider::RequireLength(const char* what, float value) {
    // NaN compares false with everything, so the sign test alone would let it through; zero is
    // accepted.
    if (!std::isfinite(value) || value < 0.0f)
        throw ArgumentException(std::string(what) + " must be a finite number of at least 0.");
}

ColliderShape Collider::CurrentWorldShape() const {
    return ComputeWorldShape(transform().localToWorldMatrix());
}

Bounds Collider::bounds() const {
    return CurrentWorldShape().aabb;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return ShapeGeometry::ClosestPoint(CurrentWorldShape(), position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    float distance = 0.0f;
    Vector3 normal;
    // Written as a negated >= so that a NaN distance is refused too. A unit direction has squared
    // length 1 and a zero one 0, so 0.5 separates them. On a miss hitInfo keeps its old contents.
    if (!(maxDistance >= 0.0f) || ray.Direction().SqrMagnitude() < 0.5f ||
        !ShapeGeometry::Raycast(CurrentWorldShape(), ray.Origin(), ray.Direction(), maxDistance, &distance,
                                &normal))
        return false;
    hitInfo = RaycastHit(const_cast<Collider*>(this), ray.GetPoint(distance), normal, distance);
    return true;
}

} // namespace Engine

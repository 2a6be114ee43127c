/*
 * Forwards the static query and settings calls to the single PhysicsWorld instance, which holds
 * all the state. What is added here is small: directions are normalized, hit results are cleared,
 * the result vector is sized and the step is checked. Queries and settings therefore act on the
 * same world whichever overload is called.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace Engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    // Cleared first so that a miss does not leave the caller with the hit of an earlier query.
    hitInfo = RaycastHit();
    // Normalizing makes maxDistance a world length: direction (0, 0, 5) with maxDistance 10
    // reaches 10 units, not 50.
    return PhysicsWorld::Instance().Raycast(origin, direction.Normalized(), maxDistance, layerMask,
                                            queryTriggerInteraction, &hitInfo);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return PhysicsWorld::Instance().Raycast(origin, direction.Normalized(), maxDistance, layerMask,
                                            queryTriggerInteraction, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(ray.Origin(), ray.Direction(), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(ray.Origin(), ray.Direction(), maxDistance, layerMask, queryTriggerInteraction);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    return PhysicsWorld::Instance().OverlapSphere(position, radius, results, layerMask,
                                                  queryTriggerInteraction);
}

// Queries once with room for 16 and again only if more overlap. With 40 overlaps the first pass
// reports found as 40, the vector grows to 40 and the second pass fills it; with 5 the single pass
// is enough and the vector shrinks to 5.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    std::vector<Collider*> colliders(16);
    std::size_t found = 0;
    world.OverlapSphere(position, radius, colliders, layerMask, queryTriggerInteraction, &found);
    // found counts every overlap, including those that did not fit, which is why it can exceed the
    // size and serve as the new one.
    if (found > colliders.size()) {
        colliders.resize(found);
        world.OverlapSphere(position, radius, colliders, layerMask, queryTriggerInteraction);
    }
    // Drops the unused null slots after a short first pass; after a second pass the size is
    // already right.
    colliders.resize(found);
    return colliders;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction queryTriggerInteraction) {
    // One slot is enough, since only whether anything was written matters.
    Collider* first[1] = {nullptr};
    return PhysicsWorld::Instance().OverlapSphere(position, radius, first, layerMask,
                                                  queryTriggerInteraction) > 0;
}

void Physics::Simulate(float step) {
    // The finite test catches NaN, for which step <= 0 is false, as well as infinity. This check
    // comes first, so a bad step inside a callback raises ArgumentException.
    if (!std::isfinite(step) || step <= 0.0f)
        throw ArgumentException("Physics.Simulate needs a positive step.", "step");
    // A nested step would start while the outer one is still delivering its trigger callbacks.
    if (PhysicsWorld::Instance().InCallbacks())
        throw InvalidOperationException("Physics.Simulate cannot be called from a trigger callback.");
    // The step length is not passed on: Simulate(0.02) and Simulate(1) each run exactly one step.
    PhysicsWorld::Instance().Step();
}

bool Physics::autoSimulation() {
    return PhysicsWorld::Instance().autoSimulation;
}

// Attaches the world to the runtime before storing the value, as the other two flag setters do;
// the getters only read.
void Physics::SetAutoSimulation(bool value) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.AttachToRuntime();
    world.autoSimulation = value;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Instance().SyncAll();
}

bool Physics::autoSyncTransforms() {
    return PhysicsWorld::Instance().autoSyncTransforms;
}

void Physics::SetAutoSyncTransforms(bool value) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.AttachToRuntime();
    world.autoSyncTransforms = value;
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Instance().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool value) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.AttachToRuntime();
    world.queriesHitTriggers = value;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Instance().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Instance().IgnoresLayerCollision(layer1, layer2);
}

} // namespace Engine

#pragma once

// Engine::Physics: queries against the physics world and its global settings.
//
// Queries see colliders as of the world's last sync: the start of the latest fixed step, the last
// SyncTransforms() call, or, for colliders added or re-enabled since, the query itself. A transform moved
// after that is seen at its old place until the next sync; SetAutoSyncTransforms(true) makes every query
// sync first (exact, and linear in the number of colliders per query). Enabled state, activity and
// removal are always checked at query time.
//
// Triggers: with QueryTriggerInteraction::UseGlobal (the default) queries report triggers exactly when
// queriesHitTriggers() is true, which it is unless changed; Ignore skips them, Collide reports them.
// Results are ordered by collider creation id (Raycast: nearest first, ties by creation id), so they
// do not depend on how the world is stored.
//
//     Collider* found[16];
//     int count = Physics::OverlapSphereNonAlloc(position, 3.0f, found, LayerMask::GetMask("Units"),
//                                                QueryTriggerInteraction::Collide);
//     RaycastHit hit;
//     if (Physics::Raycast(ray, hit, 100.0f, mask)) Use(hit.collider(), hit.point());

#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Nearest collider the ray enters within maxDistance on the layers of layerMask. A ray that starts
    // inside a collider does not hit that collider. A zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the sphere, on the layers of layerMask, written to `results` in
    // creation order; returns how many were written. When more overlap than `results` holds, those
    // made last are left out. Allocates nothing.
    static int OverlapSphereNonAlloc(
        const Vector3& position, float radius, std::span<Collider*> results, int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // The same, into a new vector.
    static std::vector<Collider*>
    OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                  QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool
    CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Runs one step of the world now: sync, contacts, trigger callbacks. The frame loop does this once
    // per fixed step while autoSimulation() is true; `step` is the simulated time (no dynamics here, so
    // it only has to be positive). Throws ArgumentException for a step that is not positive, and
    // InvalidOperationException when called from inside a trigger callback.
    static void Simulate(float step);
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);

    // Reads every collider's pose from its transform now.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Layers whose colliders neither meet as trigger contacts nor block character controllers.
    // Throws ArgumentOutOfRangeException for a layer outside 0..31. Symmetric.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Position of the physics world among the FixedUpdate systems.
    static constexpr int PlayerLoopOrder = 100;
};

} // namespace Engine

#pragma once

// Engine::Physics2D: queries against the 2D colliders (Collider2D). Like 3D queries, they report triggers
// while queriesHitTriggers() is true (the default). State is read at query time; a query walks every 2D
// collider (the game has few).

#include "engine/core/Math/Ray.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>

namespace Engine {

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The first 2D collider, along the 3D ray, whose plane (its object's world z) the ray crosses
    // inside the collider's shape within `distance`, on the layers of layerMask. Ties in distance go to
    // the collider made first. The hit's point is the crossing's (x, y).
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
};

} // namespace Engine

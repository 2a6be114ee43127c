/*
 * Finds the nearest 2D collider a 3D ray passes through by crossing the ray with each collider's z
 * plane and asking the collider whether it contains that point. Cheap state, layer and trigger
 * checks run before the geometry. The trigger setting lives in one function-local Settings, read
 * during the query and put back to defaults at runtime shutdown.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/physics/Collider2D.h"

#include <cmath>

namespace Engine {

namespace {

struct Settings {
    bool queriesHitTriggers = true;
    bool resetRegistered = false;
};

Settings& State() {
    static Settings settings;
    return settings;
}

} // namespace

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    const Vector3& origin = ray.Origin();
    const Vector3& direction = ray.Direction();
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z) ||
        std::isnan(distance))
        throw ArgumentException("GetRayIntersection needs a finite ray and a distance that is a number.");
    if (distance < 0.0f || direction.SqrMagnitude() < 0.5f)
        return {};
    Collider2D* best = nullptr;
    float bestDistance = distance;
    Vector2 bestPoint;
    for (Collider2D* collider : Collider2D::All()) {
        if (ObjectRegistry::Resolve(collider->Handle()) != collider || !collider->isActiveAndEnabled())
            continue;
        // Unsigned so the shift brings in zeros; with DefaultRaycastLayers bit 2 is clear, so a
        // collider on layer 2 is skipped.
        if (((static_cast<std::uint32_t>(layerMask) >> collider->gameObject().layer()) & 1u) == 0)
            continue;
        if (collider->isTrigger() && !State().queriesHitTriggers)
            continue;
        const float planeZ = collider->transform().position().z;
        float along = 0.0f;
        if (std::fabs(direction.z) < 1e-12f) {
            // A ray lying in the collider's plane meets it only where it starts.
            if (std::fabs(origin.z - planeZ) > 1e-6f)
                continue;
        } else {
            // Origin z -10, direction z 0.5 and plane z 0 give 20; a plane behind the origin gives
            // a negative value, dropped below.
            along = (planeZ - origin.z) / direction.z;
        }
        // A crossing exactly at the limit still counts while nothing is found; after that an equal
        // one loses to the earlier collider.
        if (along < 0.0f || along > bestDistance || (best != nullptr && along == bestDistance))
            continue;
        const Vector3 at = ray.GetPoint(along);
        if (!collider->OverlapPoint({at.x, at.y}))
            continue;
        best = collider;
        bestDistance = along;
        bestPoint = {at.x, at.y};
    }
    if (best == nullptr)
        return {};
    // A zero distance would divide 0 by 0; otherwise a hit at 5 of 20 gives 0.25.
    const float fraction = std::isinf(distance) || distance == 0.0f ? 0.0f : bestDistance / distance;
    return RaycastHit2D(best, bestPoint, Vector2(), bestDistance, fraction);
}

bool Physics2D::queriesHitTriggers() {
    return State().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool value) {
    Settings& settings = State();
    settings.queriesHitTriggers = value;
    if (!settings.resetRegistered && EngineRuntime::Current() != nullptr) {
        settings.resetRegistered = true;
        // Assigning fresh Settings also clears resetRegistered, so the next run registers its own
        // reset.
        EngineRuntime::AtShutdown([] { State() = Settings{}; });
    }
}

} // namespace Engine

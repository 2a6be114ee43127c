/*
 * Answers three position queries, each starting from the object's own position: a point away from
 * an enemy, a random point nearby and a point straight ahead. Each builds a raw candidate and
 * snaps it to the navigation mesh. They differ when the mesh has nothing near: the first returns
 * false, the second the world origin, the third the raw candidate.
 */
#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"

#include <cmath>

namespace Game::Gameplay::BotBehavior {

namespace {

// All three components must be infinite, so a point with a single infinite component does not
// count as a miss.
bool IsInfinite(const Engine::Vector3& point) {
    return std::isinf(point.x) && std::isinf(point.y) && std::isinf(point.z);
}

// Drops the height: (3, 1.2, -4) becomes (3, 0, -4).
Engine::Vector3 OnGround(const Engine::Vector3& point) {
    return Engine::Vector3(point.x, 0.0f, point.z);
}

} // namespace

void AvoidanceResolver::Describe(Engine::TypeDescription<AvoidanceResolver>& type) {
    type.Field("searchRadius", &AvoidanceResolver::searchRadius)
        .Field("avoidDistance", &AvoidanceResolver::avoidDistance)
        .Field("boundaryMargin", &AvoidanceResolver::boundaryMargin)
        .Field("maxRadius", &AvoidanceResolver::maxRadius);
}

void AvoidanceResolver::Construct(DangerZone::DangerZoneController* zone) {
    dangerZoneController = zone;
}

bool AvoidanceResolver::TryCalculateAvoidance(const Engine::GameObject* enemy,
                                              Engine::Vector3& targetPosition) const {
    // Set first, so a false return leaves the caller with the origin and not a stale target.
    targetPosition = Engine::Vector3::Zero();
    if (enemy == nullptr)
        return false;

    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 away = (position - enemy->transform().position()).Normalized();
    // From (2, 0, 0) with the enemy at the origin and avoidDistance 5, the candidate is (7, 0, 0).
    Engine::Vector3 candidate = position + away * avoidDistance;

    if (const DangerZone::DangerZoneController* zone = dangerZoneController.Get()) {
        const float radius = zone->CurrentRadius();
        // A candidate past the edge is pulled back along its direction from the world origin: with
        // radius 6 and boundaryMargin 1, (7, 0, 0) becomes (5, 0, 0). One inside the circle is
        // kept, even within the margin.
        if (candidate.SqrMagnitude() > radius * radius)
            candidate = candidate.Normalized() * (radius - boundaryMargin);
    }

    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(candidate, hit, searchRadius, Engine::NavMesh::AllAreas))
        return false;
    targetPosition = OnGround(hit.position());
    return true;
}

Engine::Vector3 AvoidanceResolver::GetRandomPosition() const {
    const Engine::Vector3 direction = Engine::Random::insideUnitSphere();
    // The factor scales a vector already no longer than 1, so the offset stays within 2 units and
    // tends to fall close to the object.
    const float distance = Engine::Random::Range(0.0f, 2.0f);
    const Engine::Vector3 probe =
        transform().position() + Engine::Vector3(direction.x * distance, 0.0f, direction.z * distance);

    Engine::NavMeshHit hit;
    Engine::NavMesh::SamplePosition(probe, hit, RandomSampleDistance, Engine::NavMesh::AllAreas);
    // A query that finds nothing reports the infinite vector; the origin is always a sane place to go.
    if (IsInfinite(hit.position()))
        return Engine::Vector3::Zero();
    return OnGround(hit.position());
}

Engine::Vector3 AvoidanceResolver::GetDelayPosition(float speed, float delay) const {
    // Speed 4 and delay 0.5 look 2 units ahead along the current facing.
    const Engine::Vector3 ahead = transform().position() + transform().forward() * (speed * delay);
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(ahead, hit, DelaySampleDistance, Engine::NavMesh::AllAreas))
        return ahead;
    // The height of the mesh point is kept here, unlike in the other two queries, which flatten it
    // through OnGround.
    return hit.position();
}

} // namespace Game::Gameplay::BotBehavior

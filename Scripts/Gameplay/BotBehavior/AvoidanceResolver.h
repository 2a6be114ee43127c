#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

namespace Game::Gameplay::BotBehavior {

// Where a bot goes when it runs or roams, as points on the navigation mesh (any area) with y = 0.
//
// Flight point: one step of `avoidDistance` straight away from the enemy; a step that would leave the
// zone is pulled back onto the line from the world origin, `boundaryMargin` inside the edge; then the
// mesh point nearest to it within `searchRadius`. Roaming point: the mesh point nearest (within 2) to a
// random spot up to 2 away from the bot on the ground plane; the world origin when the mesh has none
// (no mesh at all, or the bot far off it).
//
// Fields in asset files: "searchRadius" (default 2), "avoidDistance" (1), "boundaryMargin" (0.5) and
// "maxRadius" (70; kept for the templates, read by nothing). The zone is injected; without one the
// flight point is never pulled in.
class AvoidanceResolver : public Engine::MonoBehaviour, public Engine::DI::Injectable<AvoidanceResolver> {
public:
    // How far GetRandomPosition and GetDelayPosition look for the mesh.
    static constexpr float RandomSampleDistance = 2.0f;
    static constexpr float DelaySampleDistance = 20.0f;

    static void Describe(Engine::TypeDescription<AvoidanceResolver>& type);

    void Construct(DangerZone::DangerZoneController* zone);

    // True with the flight point from `enemy` in `targetPosition`; false, with zero there, when no mesh
    // point lies within `searchRadius` of the step, or when there is no enemy. An enemy at the bot's
    // own position gives no direction: the step stays at the bot (pulled into the zone if need be).
    bool TryCalculateAvoidance(const Engine::GameObject* enemy, Engine::Vector3& targetPosition) const;
    Engine::Vector3 GetRandomPosition() const;
    // The mesh point nearest (within DelaySampleDistance) to where the bot will be after `delay` seconds
    // at `speed` along its forward vector, y kept; that point itself when the mesh has none there.
    Engine::Vector3 GetDelayPosition(float speed, float delay) const;

    float SearchRadius() const { return searchRadius; }
    float AvoidDistance() const { return avoidDistance; }
    float BoundaryMargin() const { return boundaryMargin; }
    float MaxRadius() const { return maxRadius; }
    DangerZone::DangerZoneController* Zone() const { return dangerZoneController.Get(); }

    // Editor values, for resolvers built in code.
    void SetSearchRadius(float value) { searchRadius = value; }
    void SetAvoidDistance(float value) { avoidDistance = value; }
    void SetBoundaryMargin(float value) { boundaryMargin = value; }

private:
    float searchRadius = 2.0f;
    float avoidDistance = 1.0f;
    float boundaryMargin = 0.5f;
    float maxRadius = 70.0f;
    Engine::Ref<DangerZone::DangerZoneController> dangerZoneController;
};

} // namespace Game::Gameplay::BotBehavior

ENGINE_TYPE_NAME(Game::Gameplay::BotBehavior::AvoidanceResolver,
                 "Game.Gameplay.BotBehavior.AvoidanceResolver")

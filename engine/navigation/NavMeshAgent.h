#pragma once

// Engine::NavMeshAgent: moves its object over the navigation mesh toward a destination.
//
// Each frame, after the Update hooks and the tickables (an Update-phase system), an agent that is
// active and enabled:
//   1. reads its transform's position (so code that moves the object moves the agent) and projects it
//      onto the mesh within a box of half-size (radius, height, radius) round it (at least 0.1 across);
//      the transform takes the projected position (with updatePosition); off the mesh the agent does
//      nothing and isOnNavMesh() reads false;
//   2. with a path, not stopped and farther than `stoppingDistance` along the path: walks the path's
//      corners by speed × Time::deltaTime() (no acceleration phase), projects the result onto the mesh and
//      writes it to the transform (with updatePosition); turns the transform toward the direction of
//      travel by at most angularSpeed × deltaTime degrees about the vertical (with updateRotation);
//   3. reaching the path's end clears the path (hasPath false, remainingDistance 0); stopping short at
//      stoppingDistance keeps it.
// An agent moved off its path by other code, or whose mesh was replaced, plans its path again from
// where it stands.
// A path is computed at once (pathPending is always false). A destination off the mesh is replaced by
// the mesh point nearest to it; an unreachable one gives a partial path to the nearest reachable point.

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/core/TypeName.h"
#include "engine/navigation/NavMeshPath.h"

#include <cstddef>
#include <memory>

namespace Engine {

class NavMeshData;

class NavMeshAgent final : public Behaviour {
public:
    // Position among the Update-phase systems (after the DI tickables, which run at 0).
    static constexpr int PlayerLoopOrder = 50;

    NavMeshAgent();
    ~NavMeshAgent() override;

    static void Describe(TypeDescription<NavMeshAgent>& type);

    // Setters throw ArgumentOutOfRangeException for a negative or NaN value.
    float speed() const { return speed_; }
    void SetSpeed(float value);
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float value);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask) { areaMask_ = mask; }
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool value) { updatePosition_ = value; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool value) { updateRotation_ = value; }

    // Plans a path from the agent to `target` (searched on the mesh within DestinationSearchExtent of it
    // along each axis). False, with an error logged, when the agent is disabled, inactive or not on the
    // mesh; false when the target is not finite or no path leads toward it (the old path is then dropped).
    bool SetDestination(const Vector3& target);
    // The last destination as projected onto the mesh (kept after arrival); the agent's position before
    // any destination was set.
    Vector3 destination() const { return hasDestination_ ? destination_ : position_; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return path_.status(); }
    const NavMeshPath& path() const { return path_; }
    // Length of the rest of the path from the agent; 0 without a path.
    float remainingDistance() const;
    // The corner the agent walks toward; its position without a path.
    Vector3 steeringTarget() const;
    // The velocity of the last step (zero when it did not move).
    Vector3 velocity() const { return velocity_; }
    // The agent's position on the mesh as last projected.
    Vector3 nextPosition() const { return position_; }
    // Active, enabled, and its position lies on the active mesh (within the projection box).
    bool isOnNavMesh() const;
    // Puts the agent (and, with updatePosition, its transform) on the mesh point nearest to `position`
    // within the agent's projection box, dropping the path. False, and nothing moves, when there is none.
    bool Warp(const Vector3& position);
    // Drops the path; the agent stands.
    void ResetPath();

    // One step of `deltaTime` seconds (0 or more, else ArgumentOutOfRangeException); the frame loop calls
    // it with Time::deltaTime(), tests and tools may call it directly.
    void Update(float deltaTime);

    // Half-size of the box searched for the mesh round a destination.
    static constexpr float DestinationSearchExtent = 5.0f;

private:
    Vector3 ProjectionExtents() const;
    Vector3 CurrentPosition() const;
    bool Replan(const std::shared_ptr<NavMeshData>& data);
    void Walk(float deltaTime);
    void FaceToward(const Vector3& direction, float deltaTime);
    void FrameUpdate();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int areaMask_ = -1;
    bool updatePosition_ = true;
    bool updateRotation_ = true;

    NavMeshPath path_;
    std::size_t nextCorner_ = 0;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool hasDestination_ = false;
    Vector3 destination_;
    Vector3 position_;
    Vector3 velocity_;
    // The mesh the agent was last projected onto; another active mesh means "not placed".
    std::weak_ptr<NavMeshData> placedOn_;
    PlayerLoopSystemHandle updateSystem_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavMeshAgent, "Engine.NavMeshAgent")

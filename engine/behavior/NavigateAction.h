#pragma once

// Engine::NavigateAction: the shared step of the navigate-to nodes. It drives the NavMeshAgent on the
// agent's object toward a point (the subclass gives it each tick):
//   - "Speed" (float): the navigation agent's speed, set every tick; bound to the blackboard's "Speed"
//     when the file leaves it out and the blackboard has a float "Speed"; with neither, the navigation
//     agent keeps its own speed. A negative or non-finite speed fails the node with an error logged;
//   - "DistanceThreshold" (float, 0.2): success once the object stands within this distance of the point
//     on the horizontal plane (y is ignored); the navigation agent's path is then dropped;
//   - failure when there is no usable navigation agent (missing, disabled, inactive, off the mesh), when
//     no path leads toward the point, or when the agent came to the end of its path (a partial path to
//     an unreachable point) without arriving.
// Ending or aborting the node drops the navigation agent's path, so the object stops.

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"

namespace Engine {

class NavMeshAgent;

class NavigateAction : public Action {
public:
    // The path is planned again when the point moved by more than this since the last plan.
    static constexpr float RepathDistance = 0.1f;

    ~NavigateAction() override;

    void Validate() const override;

    BlackboardField<float> Speed{0.0f};
    BlackboardField<float> DistanceThreshold{0.2f};

protected:
    NavigateAction() = default;

    // The point to reach now; false when there is none (the node fails).
    virtual bool TargetPosition(Vector3& position) const = 0;

    Status OnStart() override;
    Status OnUpdate() override;
    void OnEnd() override;

private:
    bool Arrived(const Vector3& target) const;
    bool ApplySpeed(NavMeshAgent& navigation) const;

    Ref<NavMeshAgent> navigation_;
    Vector3 planned_;
    bool hasPlan_ = false;
};

} // namespace Engine

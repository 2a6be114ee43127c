/*
 * Steers a navigation agent toward a point that the subclass supplies through TargetPosition().
 * OnStart() looks up the agent component, and each OnUpdate() then checks the agent, fetches the
 * point, applies the speed, tests for arrival and plans a path if needed. OnEnd() drops the path
 * and the cached state whichever way the node ended.
 */
#include "engine/behavior/NavigateAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPathStatus.h"

#include <cmath>

namespace Engine {

namespace {
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool IsUsableSpeed(float speed) {
    return std::isfinite(speed) && speed >= 0.0f;
}
} // namespace

NavigateAction::~NavigateAction() = default;

void NavigateAction::Validate() const {
    // Only literals can be judged at load time, since a variable may change later; ApplySpeed()
    // tests the speed again on every tick.
    if (!Speed.IsBound() && Speed.IsSpecified() && !IsUsableSpeed(Speed.Value()))
        throw ArgumentException(name() + " needs a finite Speed of 0 or more.");
    if (!DistanceThreshold.IsBound() && !IsUsableSpeed(DistanceThreshold.Value()))
        throw ArgumentException(name() + " needs a finite DistanceThreshold of 0 or more.");
}

Node::Status NavigateAction::OnStart() {
    GameObject* object = gameObject();
    // A missing component is not reported here: the null reference makes OnUpdate() fail within
    // the same tick.
    navigation_ = object != nullptr ? object->GetComponent<NavMeshAgent>() : nullptr;
    hasPlan_ = false;
    return Status::Running;
}

Node::Status NavigateAction::OnUpdate() {
    NavMeshAgent* navigation = navigation_.Get();
    if (navigation == nullptr || !navigation->isActiveAndEnabled())
        return Status::Failure;
    Vector3 target;
    if (!TargetPosition(target) || !ApplySpeed(*navigation))
        return Status::Failure;
    // Tested before planning, so an object already within the threshold succeeds without needing a
    // path.
    if (Arrived(target))
        return Status::Success;
    // Drift is measured from the last planned point, not the last tick: a target moving 0.04 per
    // tick is replanned on the third tick, at 0.12, so slow movement still adds up.
    if (!hasPlan_ || Vector3::Distance(planned_, target) > RepathDistance) {
        if (!navigation->isOnNavMesh() || !navigation->SetDestination(target) ||
            navigation->pathStatus() == NavMeshPathStatus::PathInvalid)
            return Status::Failure;
        planned_ = target;
        hasPlan_ = true;
        return Status::Running;
    }
    // The end of a partial path, or a destination the mesh put out of reach: it will get no closer.
    return navigation->hasPath() ? Status::Running : Status::Failure;
}

void NavigateAction::OnEnd() {
    // The component may have been destroyed during the walk, hence the null test.
    if (NavMeshAgent* navigation = navigation_.Get())
        navigation->ResetPath();
    navigation_.Reset();
    hasPlan_ = false;
}

bool NavigateAction::Arrived(const Vector3& target) const {
    GameObject* object = gameObject();
    return object != nullptr &&
           HorizontalDistance(object->transform().position(), target) <= DistanceThreshold.Value();
}

bool NavigateAction::ApplySpeed(NavMeshAgent& navigation) const {
    if (!Speed.IsSpecified())
        return true;
    const float speed = Speed.Value();
    if (!IsUsableSpeed(speed)) {
        Debug::LogError(name() + ": the speed " + Format("{0}", speed) +
                            " is not a finite 0 or more; the node fails.",
                        gameObject());
        return false;
    }
    navigation.SetSpeed(speed);
    return true;
}

} // namespace Engine

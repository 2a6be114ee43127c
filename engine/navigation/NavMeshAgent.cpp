/*
 * Walks an object along a planned path on the active navigation mesh, one step per frame.
 * SetDestination projects the agent and the target onto the mesh and Replan fills the path; each
 * Update then projects the agent again, replans if the mesh or the position changed unexpectedly,
 * and lets Walk advance through the corners. The position, the next corner index and the path flag
 * are shared state that must change together, which is why failed planning, warping and arrival
 * all go through ResetPath.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSearch.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// Corners closer than this count as reached, so float rounding never leaves a sliver of path.
constexpr float CornerTolerance = 1e-4f;
// A projected position farther than this from where the agent left itself means other code moved it.
constexpr float DisplacedSqrDistance = 1e-4f;

// The negated comparison rejects NaN as well as negative values; positive infinity passes.
float NonNegative(float value, const char* name) {
    if (!(value >= 0.0f))
        throw ArgumentOutOfRangeException(name, std::string("The agent's ") + name + " must be 0 or more.");
    return value;
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

NavMeshAgent::NavMeshAgent() {
    // The callback captures this agent, so the handle is kept as a member beside the state that
    // the callback uses.
    updateSystem_ =
        PlayerLoop::AddSystem(PlayerLoopTiming::Update, PlayerLoopOrder, [this] { FrameUpdate(); });
}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(TypeDescription<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed_)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .Field("radius", &NavMeshAgent::radius_)
        .Field("height", &NavMeshAgent::height_)
        .Field("areaMask", &NavMeshAgent::areaMask_)
        .Field("updatePosition", &NavMeshAgent::updatePosition_)
        .Field("updateRotation", &NavMeshAgent::updateRotation_);
}

void NavMeshAgent::SetSpeed(float value) {
    speed_ = NonNegative(value, "speed");
}

void NavMeshAgent::SetAngularSpeed(float value) {
    angularSpeed_ = NonNegative(value, "angularSpeed");
}

void NavMeshAgent::SetStoppingDistance(float value) {
    stoppingDistance_ = NonNegative(value, "stoppingDistance");
}

void NavMeshAgent::SetRadius(float value) {
    radius_ = NonNegative(value, "radius");
}

void NavMeshAgent::SetHeight(float value) {
    height_ = NonNegative(value, "height");
}

Vector3 NavMeshAgent::ProjectionExtents() const {
    // Values read from files skip the setters: treat anything odd as the smallest box.
    const float across = std::isfinite(radius_) ? std::max(radius_, 0.1f) : 0.1f;
    const float up = std::isfinite(height_) ? std::max(height_, 0.1f) : 0.1f;
    return Vector3(across, up, across);
}

// With updatePosition off the transform is not read, so moving the object from outside does not
// move the agent.
Vector3 NavMeshAgent::CurrentPosition() const {
    return updatePosition_ ? transform().position() : position_;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled())
        return false;
    const std::shared_ptr<NavMeshData> data = NavMesh::activeData();
    NavMeshSearch::Nearest nearest;
    return data &&
           NavMeshSearch::FindNearest(*data, CurrentPosition(), ProjectionExtents(), areaMask_, nearest);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    const std::shared_ptr<NavMeshData> data = NavMesh::activeData();
    NavMeshSearch::Nearest here;
    if (!isActiveAndEnabled() || !data ||
        !NavMeshSearch::FindNearest(*data, CurrentPosition(), ProjectionExtents(), areaMask_, here)) {
        Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a "
                        "NavMesh.",
                        this);
        return false;
    }
    // Stored before the target is checked, because Replan starts from position_ and the next
    // Update compares against both values to detect a move or a new mesh.
    position_ = here.point;
    placedOn_ = data;
    if (!IsFinite(target)) {
        ResetPath();
        return false;
    }
    const float extent = DestinationSearchExtent;
    NavMeshSearch::Nearest goal;
    if (!NavMeshSearch::FindNearest(*data, target, Vector3(extent, extent, extent), areaMask_, goal)) {
        ResetPath();
        return false;
    }
    // Kept even if Replan then fails, so destination() reports this point although there is no
    // path.
    destination_ = goal.point;
    hasDestination_ = true;
    return Replan(data);
}

bool NavMeshAgent::Replan(const std::shared_ptr<NavMeshData>& data) {
    NavMeshSearch::Nearest from;
    NavMeshSearch::Nearest to;
    const float extent = DestinationSearchExtent;
    if (!NavMeshSearch::FindNearest(*data, position_, ProjectionExtents(), areaMask_, from) ||
        !NavMeshSearch::FindNearest(*data, destination_, Vector3(extent, extent, extent), areaMask_, to) ||
        !NavMeshSearch::Plan(*data, from, to, areaMask_, path_)) {
        ResetPath();
        return false;
    }
    // Corner 0 is taken as the start, so walking begins at corner 1. A path of one corner gets
    // index 1, past its end: its remaining distance is 0 and the next Walk clears it.
    nextCorner_ = path_.corners().size() > 1 ? 1 : path_.corners().size();
    hasPath_ = true;
    return true;
}

// The path and corner index stay, so clearing the flag resumes the walk where it stopped.
void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped)
        velocity_ = Vector3::Zero();
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    nextCorner_ = 0;
    hasPath_ = false;
    velocity_ = Vector3::Zero();
}

// Sums the leg to the next corner and the legs after it: from (0, 0, 0) with corners (3, 0, 0) and
// (3, 0, 4) left, the result is 3 + 4 = 7.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_)
        return 0.0f;
    const auto& corners = path_.corners();
    float distance = 0.0f;
    Vector3 from = position_;
    for (std::size_t i = nextCorner_; i < corners.size(); ++i) {
        distance += Vector3::Distance(from, corners[i]);
        from = corners[i];
    }
    return distance;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (!hasPath_ || nextCorner_ >= path_.corners().size())
        return position_;
    return path_.corners()[nextCorner_];
}

bool NavMeshAgent::Warp(const Vector3& position) {
    const std::shared_ptr<NavMeshData> data = NavMesh::activeData();
    NavMeshSearch::Nearest nearest;
    if (!data || !IsFinite(position) ||
        !NavMeshSearch::FindNearest(*data, position, ProjectionExtents(), areaMask_, nearest))
        return false;
    // Nothing is changed before the search has succeeded. Setting position_ and placedOn_ together
    // keeps the next Update from taking the warp for an outside move.
    ResetPath();
    position_ = nearest.point;
    placedOn_ = data;
    if (updatePosition_)
        transform().SetPosition(position_);
    return true;
}

void NavMeshAgent::Update(float deltaTime) {
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime))
        throw ArgumentOutOfRangeException("deltaTime",
                                          "The agent's step must be a finite 0 or more seconds.");
    // Cleared first, so a step that ends early or does not walk reports no movement.
    velocity_ = Vector3::Zero();
    const std::shared_ptr<NavMeshData> data = NavMesh::activeData();
    NavMeshSearch::Nearest here;
    if (!data ||
        !NavMeshSearch::FindNearest(*data, CurrentPosition(), ProjectionExtents(), areaMask_, here)) {
        // The path is kept. Once the agent is back on a mesh, the empty placedOn_ counts as a
        // changed mesh and the path is planned again.
        placedOn_.reset();
        return;
    }
    const bool meshChanged = placedOn_.lock() != data;
    // The limit is on the squared distance, so 1e-4 means a move of more than 0.01 units.
    const bool displaced = (here.point - position_).SqrMagnitude() > DisplacedSqrDistance;
    position_ = here.point;
    placedOn_ = data;
    // A failed Replan drops the path, so hasPath_ has to be read again before walking.
    if (hasPath_ && (meshChanged || displaced))
        Replan(data);
    if (hasPath_ && !isStopped_ && deltaTime > 0.0f)
        Walk(deltaTime);
    if (updatePosition_)
        transform().SetPosition(position_);
}

// Advances by speed times time, but not past the stopping distance: with 7 units left and a
// stopping distance of 2, at most 5 are walked. It relies on Update having projected position_ and
// passing a deltaTime above 0, since it divides by it.
void NavMeshAgent::Walk(float deltaTime) {
    const float remaining = remainingDistance();
    const float allowed = remaining - stoppingDistance_;
    const auto& corners = path_.corners();
    if (remaining <= CornerTolerance) {
        ResetPath();
        return;
    }
    if (allowed <= CornerTolerance)
        return;

    const Vector3 start = position_;
    float step = std::min(speed_ * deltaTime, allowed);
    Vector3 at = position_;
    // One step may pass several corners. With a step of 5 and legs of 3 and 4, the first leg uses
    // 3 and the last 2 cover half of the second.
    while (step > 0.0f && nextCorner_ < corners.size()) {
        const Vector3 corner = corners[nextCorner_];
        const Vector3 toCorner = corner - at;
        const float length = toCorner.Magnitude();
        if (length <= step + CornerTolerance) {
            at = corner;
            step -= length;
            ++nextCorner_;
        } else {
            at += toCorner * (step / length);
            step = 0.0f;
        }
    }
    const bool arrived = nextCorner_ >= corners.size();

    const std::shared_ptr<NavMeshData> data = placedOn_.lock();
    NavMeshSearch::Nearest projected;
    // Straight legs can leave the mesh surface between corners, so the end point is projected
    // back. If nothing is found the unprojected point is kept.
    if (data && NavMeshSearch::FindNearest(*data, at, ProjectionExtents(), areaMask_, projected))
        at = projected.point;
    position_ = at;
    velocity_ = (position_ - start) / deltaTime;
    if (updateRotation_)
        FaceToward(position_ - start, deltaTime);
    if (arrived) {
        ResetPath();
        // ResetPath has just zeroed the velocity; the arriving step still moved, so its velocity
        // is put back.
        velocity_ = (position_ - start) / deltaTime;
    }
}

// Height is ignored, so slopes do not tilt the object, and a nearly vertical or zero move has no
// heading to turn to. At 120 degrees per second a step of 0.05 seconds turns at most 6 degrees.
void NavMeshAgent::FaceToward(const Vector3& direction, float deltaTime) {
    const Vector3 flat(direction.x, 0.0f, direction.z);
    // A value read from a file skips the setter's check.
    if (flat.SqrMagnitude() < 1e-10f || !(angularSpeed_ > 0.0f))
        return;
    Transform& own = transform();
    const Quaternion facing = Quaternion::LookRotation(flat.Normalized());
    own.SetRotation(Quaternion::RotateTowards(own.rotation(), facing, angularSpeed_ * deltaTime));
}

// These checks guard only the frame loop; a direct call to Update does not pass through them.
void NavMeshAgent::FrameUpdate() {
    if (!IsAlive() || !isActiveAndEnabled())
        return;
    Update(Time::deltaTime());
}

} // namespace Engine

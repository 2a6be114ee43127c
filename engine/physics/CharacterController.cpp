/*
 * Moves an upright capsule by a requested motion and pushes it out of the solids it meets. Move
 * gathers the solids near the path once, lets PushOut work out the final position in small steps,
 * then writes it to the transform. Move clears collisionFlags_ and PushOut adds to it, so the
 * flags cover the whole motion; velocity_ comes from the distance really covered.
 */
#include "engine/physics/CharacterController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Engine {

namespace {

// Sub-steps are at most half the radius long, and at most this many (a longer motion can tunnel).
constexpr int MaxSubsteps = 64;
// A push out of one solid can drive the capsule into another, so each sub-step tests the solids
// again for up to this many rounds.
constexpr int PushRounds = 4;
// Pushed-out capsules end this far clear of the surface, so the next round does not meet it again.
constexpr float Separation = 1e-5f;

} // namespace

void CharacterController::SetRadius(float radius) {
    RequireLength("CharacterController.radius", radius);
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    RequireLength("CharacterController.height", height);
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetSkinWidth(float skinWidth) {
    // No ShapeChanged here: the skin width is not part of WorldCapsule and only widens the search
    // for solids in Move.
    RequireLength("CharacterController.skinWidth", skinWidth);
    skinWidth_ = skinWidth;
}

void CharacterController::SetStepOffset(float stepOffset) {
    RequireLength("CharacterController.stepOffset", stepOffset);
    stepOffset_ = stepOffset;
}

void CharacterController::SetSlopeLimit(float degrees) {
    // The finite test is needed for NaN, which would pass both range comparisons.
    if (!std::isfinite(degrees) || degrees < 0.0f || degrees > 180.0f)
        throw ArgumentException("CharacterController.slopeLimit must be between 0 and 180 degrees.",
                                "degrees");
    slopeLimit_ = degrees;
}

void CharacterController::SetMinMoveDistance(float distance) {
    RequireLength("CharacterController.minMoveDistance", distance);
    minMoveDistance_ = distance;
}

// Builds the capsule that both ComputeWorldShape and Move use. Scale is taken from the matrix, but
// the segment runs along world Y, so the capsule stays upright when the object is tilted.
CharacterController::Capsule CharacterController::WorldCapsule(const Matrix4x4& localToWorld) const {
    const float sideScale = std::max(ColliderShape::Column(localToWorld, 0).Magnitude(),
                                     ColliderShape::Column(localToWorld, 2).Magnitude());
    const float upScale = ColliderShape::Column(localToWorld, 1).Magnitude();
    const float radius = std::fabs(radius_) * sideScale;
    // Radius 0.5 and height 2 at a uniform scale of 2 give a world radius of 1 and a half segment
    // of 1. A height too short for its radius is clamped to a sphere.
    const float half = std::max(0.0f, std::fabs(height_) * upScale * 0.5f - radius);
    const Vector3 center = localToWorld.MultiplyPoint3x4(center_);
    const Vector3 offset(0.0f, half, 0.0f);
    return {center - offset, center + offset, radius};
}

ColliderShape CharacterController::ComputeWorldShape(const Matrix4x4& localToWorld) const {
    const Capsule capsule = WorldCapsule(localToWorld);
    return ColliderShape::Capsule(capsule.p0, capsule.p1, capsule.radius);
}

float CharacterController::GroundCos() {
    // slopeLimit_ is read from asset files as well as set, so the cosine is keyed by the value itself.
    if (!(groundCosLimit_ == slopeLimit_)) {
        // Reached when the limit has changed since the last call. A NaN limit never equals itself,
        // so it is worked out again each time.
        groundCosLimit_ = slopeLimit_;
        groundCos_ = std::cos(slopeLimit_ * Mathf::Deg2Rad);
    }
    return groundCos_;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z))
        throw ArgumentException("CharacterController.Move needs a finite motion.", "motion");
    // Returns before the state is reset, so collisionFlags_ and velocity_ keep the values of the
    // last Move that ran.
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    Transform& moved = transform();
    const Vector3 start = moved.position();
    collisionFlags_ = CollisionFlags::None;
    const float length = motion.Magnitude();
    // The separate zero test matters when minMoveDistance_ is 0, since no length is below that.
    if (length < minMoveDistance_ || length == 0.0f) {
        velocity_ = Vector3::Zero();
        return collisionFlags_;
    }

    // The segment and radius of CurrentWorldShape(), without the rest of the shape.
    const Capsule shape = WorldCapsule(moved.localToWorldMatrix());
    const Bounds box = ColliderShape::CapsuleBounds(shape.p0, shape.p1, shape.radius);
    // The segment's ends are kept relative to the transform's position. Only the position changes
    // during a move, so PushOut can place the capsule by adding these offsets.
    const Vector3 low = shape.p0 - start;
    const Vector3 high = shape.p1 - start;
    const float radius = shape.radius;
    const float groundCos = GroundCos();

    // Solids near the whole path, gathered once.
    Bounds reach = box;
    Bounds movedBox = box;
    movedBox.center += motion;
    reach.Encapsulate(movedBox);
    // The margin is there because pushes can carry the capsule off the straight path.
    reach.Expand(2.0f * (radius + skinWidth_));
    // Static so that its memory is reused between calls. All controllers share it, so calls to
    // Move must not overlap.
    static std::vector<const ColliderShape*> solids;
    PhysicsWorld::Instance().CollectSolids(reach, *this, solids);

    Vector3 position = start + motion;
    if (!solids.empty())
        position = PushOut(start, motion, low, high, radius, groundCos, solids);
    moved.SetPosition(position);
    const float delta = Time::deltaTime();
    // A move fully blocked by a wall gives zero velocity whatever was asked for; 0.1 units covered
    // in 0.02 seconds give 5. A zero time step gives zero instead of a division by zero.
    velocity_ = delta > 0.0f ? (position - start) / delta : Vector3::Zero();
    return collisionFlags_;
}

Vector3 CharacterController::PushOut(const Vector3& start, const Vector3& motion, const Vector3& low,
                                     const Vector3& high, float radius, float groundCos,
                                     std::span<const ColliderShape* const> solids) {
    const float length = motion.Magnitude();
    // The lower bound keeps a zero radius from causing a division by zero below.
    const float stepLength = std::max(radius * 0.5f, 1e-3f);
    // With radius 0.5 a step is at most 0.25 long, so a motion of 1.1 takes 5 sub-steps of 0.22.
    // At that radius the cap is reached at 16 units, and beyond it the steps grow longer.
    const int substeps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, MaxSubsteps);
    const Vector3 step = motion / static_cast<float>(substeps);
    Vector3 position = start;
    for (int s = 0; s < substeps; ++s) {
        position += step;
        for (int round = 0; round < PushRounds; ++round) {
            bool pushed = false;
            for (const ColliderShape* solid : solids) {
                Vector3 normal;
                float depth = 0.0f;
                // Tests at the current position, which includes pushes made earlier in the same
                // round, so the order of the solids can affect the result.
                if (!ShapeGeometry::Penetration(position + low, position + high, radius, *solid, &normal,
                                                &depth))
                    continue;
                position += normal * (depth + Separation);
                pushed = true;
                // For a slope limit of 45 degrees groundCos is about 0.707: a normal with y 0.9
                // counts as ground, -0.9 as ceiling and 0.2 as a side.
                if (normal.y >= groundCos)
                    collisionFlags_ |= CollisionFlags::Below;
                else if (normal.y <= -groundCos)
                    collisionFlags_ |= CollisionFlags::Above;
                else
                    collisionFlags_ |= CollisionFlags::Sides;
            }
            // A round without contact ends the sub-step early, as testing again from the same
            // position would find nothing new.
            if (!pushed)
                break;
        }
    }
    return position;
}

// Binds the members themselves, so values set through this description do not pass through the
// setters. WorldCapsule takes the magnitude of radius and height, which makes a negative one act
// as its positive value.
void CharacterController::Describe(TypeDescription<CharacterController>& type) {
    type.Base<Collider>()
        .Field("center", &CharacterController::center_)
        .Field("radius", &CharacterController::radius_)
        .Field("height", &CharacterController::height_)
        .Field("skinWidth", &CharacterController::skinWidth_)
        .Field("stepOffset", &CharacterController::stepOffset_)
        .Field("slopeLimit", &CharacterController::slopeLimit_)
        .Field("minMoveDistance", &CharacterController::minMoveDistance_);
}

} // namespace Engine

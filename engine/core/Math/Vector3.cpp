/*
 * Implements the 3D vector operations that go beyond simple arithmetic: interpolation, limited
 * movement, rotation, projection, reflection and angles. Slerp and RotateTowards share one scheme:
 * they split each vector into length and unit direction, turn the direction through
 * RotateUnitTowards, then scale it by a separately computed length. Vectors too short to have a
 * direction take a straight-line path instead.
 */
#include "engine/core/Math/Vector3.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/FormatFixed.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// Rotates unit vector `from` towards unit vector `to` by `radians` in their common plane.
// For opposite vectors any perpendicular plane will do; pick one deterministically.
Vector3 RotateUnitTowards(const Vector3& from, const Vector3& to, float radians) {
    // For unit inputs the cross product's length is the sine of the angle between them, so it
    // vanishes for equal as well as opposite directions.
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.SqrMagnitude() < 1e-12f) {
        // Up gives no axis either when from is itself vertical; Right is then certain to be
        // perpendicular to it.
        axis = Vector3::Cross(from, Vector3::Up());
        if (axis.SqrMagnitude() < 1e-12f) {
            axis = Vector3::Cross(from, Vector3::Right());
        }
    }
    axis = axis.Normalized();
    // Rodrigues' formula; axis is perpendicular to from, so the parallel term vanishes.
    Vector3 perpendicular = Vector3::Cross(axis, from);
    // From Right to Forward the axis is (0, -1, 0) and perpendicular is (0, 0, 1), so positive
    // radians turn towards to. Normalizing removes rounding drift in the length.
    return (from * std::cos(radians) + perpendicular * std::sin(radians)).Normalized();
}

} // namespace

// The reference return type lets this call stand as the last branch of the conditional expressions
// in operator[].
float& Vector3::ThrowBadIndex() {
    throw IndexOutOfRangeException("Invalid Vector3 index!");
}

std::string Vector3::ToString() const {
    return "(" + MathFormat::FormatFixed(x, 2) + ", " + MathFormat::FormatFixed(y, 2) + ", " +
           MathFormat::FormatFixed(z, 2) + ")";
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float magnitudeA = a.Magnitude();
    float magnitudeB = b.Magnitude();
    // A near-zero vector has no usable direction, and dividing by its length would blow up.
    if (magnitudeA < 1e-5f || magnitudeB < 1e-5f) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 dirA = a / magnitudeA;
    Vector3 dirB = b / magnitudeB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    Vector3 direction = RotateUnitTowards(dirA, dirB, angle * t);
    // Length is blended apart from direction: (2, 0, 0) and (0, 0, 4) at t = 0.5 give a vector of
    // length 3 at 45 degrees.
    return direction * Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Returning the target itself avoids overshoot, and the zero test avoids 0/0 for a negative
    // delta.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentMagnitude = current.Magnitude();
    float targetMagnitude = target.Magnitude();
    // Without a direction there is nothing to turn, so only the magnitude limit applies here.
    if (currentMagnitude < 1e-5f || targetMagnitude < 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    Vector3 currentDir = current / currentMagnitude;
    Vector3 targetDir = target / targetMagnitude;
    float angle = std::acos(Mathf::Clamp(Dot(currentDir, targetDir), -1.0f, 1.0f));
    // A negative delta turns away from the target, but never past the opposite direction.
    float turn = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
    // For a target PI/2 away, a delta of -3 has been clamped to about -1.57, which ends exactly
    // opposite the target.
    Vector3 direction = RotateUnitTowards(currentDir, targetDir, turn);
    float magnitude = Mathf::MoveTowards(currentMagnitude, targetMagnitude, maxMagnitudeDelta);
    return direction * magnitude;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) {
        return v.Normalized() * maxLength;
    }
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (0,
    // 2, 0) gives (0, 3, 0).
    float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < 1e-12f) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With an almost zero normal, Project returns zero and v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Correct only for a unit normal, since nothing here divides by its length.
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Reversing axis, or swapping from and to, flips the sign.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

} // namespace Engine

#pragma once

#include "engine/core/Math/Mathf.h"
#include "engine/core/Math/Vector3.h"

#include <cmath>
#include <string>

namespace Engine {

// A rotation as a unit quaternion (x, y, z imaginary, w real), left-handed Y-up: rotating
// Forward by Euler(0, 90, 0) gives Right. Euler angles are in degrees and apply Z first,
// then X, then Y (roll, pitch, yaw). q1 * q2 rotates by q2 first, then by q1.
//
// operator== treats rotations as equal when Dot(a, b) > 1 - 1e-6, so q and -q compare unequal
// even though they rotate alike; Angle(q, -q) is 0.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of `angle` degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose Forward is `forward` and whose Up lies in the plane of forward and `upwards`.
    // Identity for a zero forward; when forward is parallel to upwards, the shortest turn from
    // Forward to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    // Shortest rotation taking direction from onto direction to; identity if either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees between the two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Identity for a zero quaternion.
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Normalize(const Quaternion& q) {
        const float magnitude = std::sqrt(Dot(q, q));
        if (magnitude < 1e-5f)
            return Identity();
        return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
    }

    // Degrees, each in [0, 360). At pitch +-90 the roll is reported as 0 and folded into yaw.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    // Unit length; identity for a (near) zero quaternion.
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees and unit axis; axis is Right for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)", invariant culture.
    std::string ToString() const;

    Quaternion operator*(const Quaternion& rhs) const;
    Vector3 operator*(const Vector3& point) const;
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

private:
    // Rotation matrix with orthonormal columns right, up, forward to quaternion.
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
    // a * wa + b * wb, normalised.
    static Quaternion Blend(const Quaternion& a, const Quaternion& b, float wa, float wb) {
        return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
            .Normalized();
    }
    // Slerp along the arc, for rotations further apart than the straight blend serves; cosine is
    // Dot(a, end) >= 0.
    static Quaternion SlerpArc(const Quaternion& a, const Quaternion& end, float cosine, float t);
};

// The per-frame turns (LookRotation, Slerp) are defined here so that callers inline them.

inline Quaternion Quaternion::FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

inline Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero())
        return Identity();
    Vector3 right = Vector3::Cross(upwards, f);
    if (right.SqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::Forward(), f);
    right = right.Normalized();
    const Vector3 up = Vector3::Cross(f, right);
    return FromBasis(right, up, f);
}

inline Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Take the shorter way round.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // Close rotations blend straight, as LerpUnclamped(a, end, t) does: Dot(a, end) is cosine, so its
    // sign is positive and the weight of end is t itself.
    if (cosine > 0.9995f)
        return Blend(a, end, 1.0f - t, t);
    return SlerpArc(a, end, cosine, t);
}

inline Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Blend(a, b, 1.0f - t, t * sign);
}

} // namespace Engine

/*
 * Creates, blends, converts and applies rotations held as quaternions. Inputs in degrees are
 * halved and turned into radians, since a quaternion stores the sine and cosine of half the angle.
 * q and -q are the same rotation, so Angle and ToAngleAxis remove the sign before measuring.
 * RotateTowards measures with Angle and then steps through SlerpUnclamped, which calls SlerpArc
 * when the two rotations are not close.
 */
#include "engine/core/Math/Quaternion.h"

#include "engine/core/Math/FormatFixed.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    return wrapped;
}

float ToDegrees0To360(double radians) {
    float degrees = static_cast<float>(WrapDegrees(radians * (180.0 / 3.14159265358979323846)));
    // A tiny negative angle wraps to just under 360 in double and can round up to 360 as a float;
    // this keeps the range half-open.
    return degrees >= 360.0f ? 0.0f : degrees;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // q = qY * qX * qZ, multiplied out.
    float halfX = x * Mathf::Deg2Rad * 0.5f;
    float halfY = y * Mathf::Deg2Rad * 0.5f;
    float halfZ = z * Mathf::Deg2Rad * 0.5f;
    float sx = std::sin(halfX), cx = std::cos(halfX);
    float sy = std::sin(halfY), cy = std::cos(halfY);
    float sz = std::sin(halfZ), cz = std::cos(halfZ);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    float cosine = Vector3::Dot(a, b);
    if (cosine > 1.0f - 1e-6f) {
        return Identity();
    }
    if (cosine < -1.0f + 1e-6f) {
        // Half turn about any axis perpendicular to a; prefer one in the horizontal plane.
        Vector3 axis = Vector3::Cross(Vector3::Up(), a);
        // When a itself points along Up the cross product vanishes, and Right is then certain to
        // be perpendicular.
        if (axis.SqrMagnitude() < 1e-12f) {
            axis = Vector3::Cross(Vector3::Right(), a);
        }
        axis = axis.Normalized();
        // Half of 180 degrees has cosine 0 and sine 1, so the unit axis is the whole quaternion.
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 axis = Vector3::Cross(a, b);
    // (sin, 1 + cos) of the full angle is parallel to (sin, cos) of the half angle, so normalising
    // replaces any trigonometry. At 90 degrees both parts are 1 and become 0.7071.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).Normalized();
}

Quaternion Quaternion::SlerpArc(const Quaternion& a, const Quaternion& end, float cosine, float t) {
    float theta = std::acos(Mathf::Clamp(cosine, -1.0f, 1.0f));
    // SlerpUnclamped sends only cosines up to 0.9995 here, which keeps this divisor away from 0.
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Blend(a, end, wa, wb);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Prevents a division by zero below. Angle reports 0 for anything closer than roughly 0.16
    // degrees, so such a pair snaps to the target.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The Min keeps rounding from pushing acos outside its domain, which would give NaN.
    float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (cosine > 1.0f - 1e-6f) {
        return 0.0f;
    }
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqrNorm = Dot(q, q);
    if (sqrNorm < 1e-12f) {
        return Identity();
    }
    // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0,
    // 2) gives w = 0.5.
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Vector3 Quaternion::EulerAngles() const {
    // Read the angles off the rotation matrix R = Ry * Rx * Rz, in double for accuracy near +-90.
    double qx = x, qy = y, qz = z, qw = w;
    double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm < 1e-12) {
        return Vector3::Zero();
    }
    qx /= norm;
    qy /= norm;
    qz /= norm;
    qw /= norm;
    double r02 = 2.0 * (qx * qz + qw * qy);
    double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double r10 = 2.0 * (qx * qy + qw * qz);
    double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double r12 = 2.0 * (qy * qz - qw * qx);
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r20 = 2.0 * (qx * qz - qw * qy);
    double sinPitch = -r12;
    double pitch, yaw, roll;
    if (std::abs(sinPitch) > 0.999999) {
        // Gimbal lock: yaw and roll turn about the same axis; report it all as yaw.
        pitch = std::copysign(3.14159265358979323846 / 2.0, sinPitch);
        // With roll fixed at 0, yaw takes up the combined turn: Euler(90, 50, 20) reads back as
        // (90, 30, 0).
        yaw = std::atan2(-r20, r00);
        roll = 0.0;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    }
    return {ToDegrees0To360(pitch), ToDegrees0To360(yaw), ToDegrees0To360(roll)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    // Choosing the sign with w >= 0 keeps the angle within 180 degrees: 270 about Up comes back as
    // 90 about the opposite axis.
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-6f) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    // atan2 stays accurate for small turns, where acos of a value near 1 loses precision.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

std::string Quaternion::ToString() const {
    return "(" + MathFormat::FormatFixed(x, 5) + ", " + MathFormat::FormatFixed(y, 5) + ", " +
           MathFormat::FormatFixed(z, 5) + ", " + MathFormat::FormatFixed(w, 5) + ")";
}

// The product is not renormalised, so rounding error builds up over long chains.
Quaternion Quaternion::operator*(const Quaternion& r) const {
    return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
            w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
}

// Gives a pure rotation only when this quaternion has unit length, and does not normalise it
// first.
Vector3 Quaternion::operator*(const Vector3& point) const {
    // v' = v + w t + u x t, with u the vector part and t = 2 (u x v).
    Vector3 u(x, y, z);
    Vector3 t = 2.0f * Vector3::Cross(u, point);
    return point + w * t + Vector3::Cross(u, t);
}

} // namespace Engine

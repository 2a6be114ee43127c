/*
 * Holds the 2D vector operations that need square roots, trigonometry, text or exceptions, leaving
 * the simple arithmetic inline in the header. Lengths are compared squared where possible, and a
 * root is taken only once a real distance is needed.
 */
#include "engine/core/Math/Vector2.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/FormatFixed.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Math/Vector3.h"

#include <cmath>

namespace Engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    // A NaN magnitude also fails the comparison below and so yields zero.
    float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

float Vector2::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

Vector3 Vector2::ToVector3(float z) const {
    return {x, y, z};
}

std::string Vector2::ToString() const {
    return "(" + MathFormat::FormatFixed(x, 2) + ", " + MathFormat::FormatFixed(y, 2) + ")";
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // The zero test prevents 0/0 below when the delta is negative, which moves away from the
    // target. From (0, 0) to (3, 4) with delta 2, 25 exceeds 4, so the result is (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) {
        return v.Normalized() * maxLength;
    }
    return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // This is the z of the 3D cross product: (1, 0) to (0, 1) gives 1, hence +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // The normal must have unit length: (1, -1) against (0, 1) gives (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

} // namespace Engine

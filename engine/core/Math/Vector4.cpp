/*
 * Implements the parts of Vector4 that need square roots, range checks or text. Near-zero lengths
 * are tested before each division, so degenerate input yields a defined vector instead of
 * infinities.
 */
#include "engine/core/Math/Vector4.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/FormatFixed.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    float magnitude = Magnitude();
    // A NaN magnitude fails this comparison too and gives zero.
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

float Vector4::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

std::string Vector4::ToString() const {
    return "(" + MathFormat::FormatFixed(x, 2) + ", " + MathFormat::FormatFixed(y, 2) + ", " +
           MathFormat::FormatFixed(z, 2) + ", " + MathFormat::FormatFixed(w, 2) + ")";
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    // Clamping keeps the result between a and b: t = 1.5 acts as 1.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Equal points must return here, since the step below divides by the distance. Squares are
    // compared to put off the square root, and the sign is tested first because squaring would
    // hide a negative delta.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From the origin towards (3, 4, 0, 0) with a delta of 1, the distance is 5 and the result
    // (0.6, 0.8, 0, 0). A negative delta moves away from the target.
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMagnitude = b.SqrMagnitude();
    if (sqrMagnitude < 1e-12f) {
        return Zero();
    }
    // Dividing by the squared length means b need not be a unit vector: (2, 3, 0, 0) onto (4, 0,
    // 0, 0) scales b by 8 / 16, giving (2, 0, 0, 0).
    return b * (Dot(a, b) / sqrMagnitude);
}

} // namespace Engine

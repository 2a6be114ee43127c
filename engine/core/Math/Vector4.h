/*
 * Four-component float math in which operators and helpers return new values and only the compound
 * operators, Normalize and the writable index change a vector in place. Lengths, distances and the
 * approximate equality all rest on SqrMagnitude. Lerp clamps its factor and then hands over to
 * LerpUnclamped.
 */
#pragma once

#include "engine/core/Math/Vector3.h"

#include <string>

namespace Engine {

// A 4D value type with float fields. operator== is approximate (squared distance below 1e-10).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // Explicit, so a Vector3 never turns into a Vector4 unnoticed; w is 0 unless given.
    constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    // Throws IndexOutOfRangeException for an index outside 0..3.
    float operator[](int index) const;
    float& operator[](int index);
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    constexpr Vector2 ToVector2() const { return {x, y}; }
    // "(x.xx, y.yy, z.zz, w.ww)", invariant culture.
    std::string ToString() const;

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
    // Divides without testing d, so a zero d gives infinities or NaN; Normalized tests the length
    // before it comes here.
    constexpr Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
    // The sum is complete before it is assigned, so v += v is fine.
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    // Vectors closer than about 1e-5 count as equal: an x difference of 0.000005 squares to
    // 2.5e-11 and passes, while 0.00002 squares to 4e-10 and fails. Equality is therefore not
    // transitive and does not suit hashing or ordered keys. A vector holding NaN is unequal even
    // to itself.
    constexpr bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding may leave
    // the result slightly off b.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * t;
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // When a comparison fails, as it does with NaN on either side, b's component is taken; Max
    // does the same.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
};

constexpr Vector4 operator*(float d, const Vector4& v) {
    return v * d;
}

} // namespace Engine

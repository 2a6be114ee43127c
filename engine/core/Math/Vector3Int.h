/*
 * Arithmetic on whole-number triples, worked out per component and returned as new values, so most
 * of it can run at compile time. The compound operators reuse the binary ones, and Distance is
 * built from subtraction and Magnitude. ToVector3 leads to float math, and the ToInt functions
 * lead back to cells.
 */
#pragma once

#include "engine/core/Math/Vector3.h"

#include <string>

namespace Engine {

// A 3D integer vector (grid cells). Equality is exact.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z may be left out for flat grids: {3, 4} becomes (3, 4, 0).
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }

    float Magnitude() const;
    // Computed entirely in int, so the sum must fit: with a 32-bit int and three equal components,
    // 26754 is the largest that does.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    // A float holds every integer exactly only up to 16777216; beyond that neighbouring cells can
    // turn into the same value.
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Throws IndexOutOfRangeException for an index outside 0..2.
    int operator[](int index) const;
    int& operator[](int index);

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).Magnitude(); }
    // Picks per component, so the result can be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0).
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    static Vector3Int RoundToInt(const Vector3& v);

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(int d) const { return {x * d, y * d, z * d}; }
    constexpr Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    constexpr Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    // The compiler also derives != from this defaulted comparison.
    constexpr bool operator==(const Vector3Int&) const = default;

    // "(x, y, z)"
    std::string ToString() const;
};

// Lets the scalar stand on the left, as in 2 * v.
constexpr Vector3Int operator*(int d, const Vector3Int& v) {
    return v * d;
}

} // namespace Engine

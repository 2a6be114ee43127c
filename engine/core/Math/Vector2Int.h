/*
 * Defines a small integer vector whose arithmetic stays in int and is mostly usable in constant
 * expressions. Float vectors come in through the three rounding conversions and go out through
 * ToVector2, while lengths and distances are returned as float.
 */
#pragma once

#include "engine/core/Math/Vector2.h"

#include <string>

namespace Engine {

// A 2D integer vector (grid cells, pixel sizes). Equality is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    float Magnitude() const;
    // Computed in int, so the sum must fit: with 32-bit int, (46340, 0) is about the longest
    // axis-aligned vector that does.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    // Float holds every integer exactly only up to 16777216 in size; larger components may be
    // rounded.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Throws IndexOutOfRangeException for an index other than 0 or 1.
    int operator[](int index) const;
    int& operator[](int index);

    // The subtraction happens in int, so each component difference must fit before Magnitude
    // widens it.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);
    static Vector2Int RoundToInt(Vector2 v);

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int d) const { return {x * d, y * d}; }
    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    // The compiler also derives != from this operator.
    constexpr bool operator==(const Vector2Int&) const = default;

    // "(x, y)"
    std::string ToString() const;
};

constexpr Vector2Int operator*(int d, Vector2Int v) {
    return v * d;
}

} // namespace Engine

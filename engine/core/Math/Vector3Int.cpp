/*
 * Implements the 3D integer vector's length, indexing, conversion from float vectors and text. As
 * in the 2D integer type, conversions handle each axis independently through Mathf.
 */
#include "engine/core/Math/Vector3Int.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

float Vector3Int::Magnitude() const {
    // The components are copied to double first so that the squares and their sum cannot overflow
    // int, and only the final root is narrowed to float.
    double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

int Vector3Int::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw IndexOutOfRangeException("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

// The returned reference aliases the component, so assigning through it changes this vector; it
// must not outlive the vector.
int& Vector3Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw IndexOutOfRangeException("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

std::string Vector3Int::ToString() const {
    // Integers are printed in full, without the two-decimal rounding of the float vectors.
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

} // namespace Engine

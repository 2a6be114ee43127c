/*
 * Implements length, indexed access, float-to-grid conversion and text for the integer vector. The
 * conversions pass each component separately through Mathf, so one axis never affects the other.
 */
#include "engine/core/Math/Vector2Int.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

float Vector2Int::Magnitude() const {
    // Widening to double before multiplying keeps large components from overflowing int: 50000 *
    // 50000 is 2.5 billion, beyond a 32-bit int.
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

int Vector2Int::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw IndexOutOfRangeException("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

int& Vector2Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        // An invalid index throws before a reference exists, so a failed write leaves the vector
        // unchanged.
        throw IndexOutOfRangeException("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

Vector2Int Vector2Int::FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(Vector2 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

Vector2Int Vector2Int::RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

std::string Vector2Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace Engine

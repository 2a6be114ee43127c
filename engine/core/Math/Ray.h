#pragma once

#include "engine/core/Math/Vector3.h"

#include <string>

namespace Engine {

// A half-line from origin along a unit direction (normalised on construction and in SetDirection).
class Ray {
public:
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction.Normalized()) {}

    const Vector3& Origin() const { return origin; }
    const Vector3& Direction() const { return direction; }
    void SetOrigin(const Vector3& value) { origin = value; }
    void SetDirection(const Vector3& value) { direction = value.Normalized(); }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    // "Origin: (x, y, z), Dir: (x, y, z)"
    std::string ToString() const;

private:
    Vector3 origin;
    Vector3 direction = Vector3::Forward();
};

} // namespace Engine

#pragma once

#include "engine/core/Math/Vector2.h"

#include <string>

namespace Engine {

// A 2D half-line from origin along a unit direction (normalised on construction and in SetDirection).
class Ray2D {
public:
    constexpr Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector2 Origin() const { return origin; }
    Vector2 Direction() const { return direction; }
    void SetOrigin(Vector2 value) { origin = value; }
    void SetDirection(Vector2 value) { direction = value.Normalized(); }

    Vector2 GetPoint(float distance) const { return origin + direction * distance; }

    // "Origin: (x, y), Dir: (x, y)"
    std::string ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }

private:
    Vector2 origin;
    Vector2 direction = Vector2::Right();
};

} // namespace Engine

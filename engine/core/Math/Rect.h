#pragma once

#include "engine/core/Math/Vector2.h"

#include <string>

namespace Engine {

// An axis-aligned rectangle from a corner (x, y) and a size. Contains() includes the min edges and
// excludes the max edges.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    void SetCenter(Vector2 center) {
        x = center.x - width * 0.5f;
        y = center.y - height * 0.5f;
    }

    // Negative sizes count as their mirrored rectangles.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // True when the interiors overlap; touching edges do not count.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    // Exact comparison.
    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    // "(x:0.00, y:0.00, width:0.00, height:0.00)"
    std::string ToString() const;
};

} // namespace Engine

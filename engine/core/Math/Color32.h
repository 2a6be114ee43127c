/*
 * Stores a colour in four bytes and converts to and from the float form. The conversion from Color
 * is explicit because it loses precision.
 */
#pragma once

#include "engine/core/Math/Color.h"

#include <cstdint>
#include <string>

namespace Engine {

// An 8-bit-per-channel RGBA colour. Converting from Color clamps to [0, 1] and rounds.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    explicit Color32(const Color& c);

    // Dividing by 255 maps 255 to exactly 1, and converting the result back gives the same bytes.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color32 Lerp(Color32 from, Color32 to, float t);

    // Exact, unlike Color's comparison.
    constexpr bool operator==(const Color32&) const = default;

    // "RGBA(255, 0, 0, 255)"
    std::string ToString() const;
};

} // namespace Engine

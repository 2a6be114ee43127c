/*
 * Provides a four-float colour with named constants, blending and arithmetic. Alpha is treated as
 * an ordinary fourth channel by the operators and by both Lerp functions, and nothing here clamps
 * a stored channel, so results may leave [0, 1]. Comparison is handed to Vector4.
 */
#pragma once

#include "engine/core/Math/Vector4.h"

#include <string>

namespace Engine {

// A linear RGBA colour with float components, nominally in [0, 1]. operator== is approximate like
// the vectors'.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so Color() is opaque black, whereas Color32() is fully transparent.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0): green is about 0.922 and blue about 0.016.
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    // Black with zero alpha, so blending from it towards a colour darkens the channels as well as
    // fading them.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static Color Lerp(const Color& from, const Color& to, float t);
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }
    // From hue, saturation and value in [0, 1]; alpha 1.
    static Color HSVToRGB(float h, float s, float v);

    // The weights add up to 1, so white gives 1 and a grey gives its own level, up to rounding.
    // Alpha is ignored.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
    // Throws IndexOutOfRangeException for an index outside 0..3.
    float operator[](int index) const;

    // Alpha is added too: the sum of two opaque colours has alpha 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, so halving an opaque colour leaves alpha 0.5; use WithAlpha to dim a
    // colour and keep its opacity.
    constexpr Color operator*(float d) const { return {r * d, g * d, b * d, a * d}; }
    constexpr Color operator/(float d) const { return {r / d, g / d, b / d, a / d}; }
    // A tolerant comparison is not transitive, so it does not suit hashing or grouping by
    // equality.
    constexpr bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    // "RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const;
};

constexpr Color operator*(float d, const Color& c) {
    return c * d;
}

} // namespace Engine

/*
 * Holds the colour operations that need clamping, branching or text: blending, conversion from
 * hue, indexed access and formatting.
 */
#include "engine/core/Math/Color.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/FormatFixed.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Without saturation the hue has no effect, so the result is a grey of brightness v.
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    // The hue wraps, then splits into six sectors. In each, one channel stays at v, one at p, and
    // the third falls (q) or rises (t). Hue 0.25 with s = v = 1 gives sector 1.5, index 1, f = 0.5
    // and the colour (0.5, 1, 0).
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    int index = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

float Color::operator[](int index) const {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw IndexOutOfRangeException("Invalid Color index!");
    }
}

std::string Color::ToString() const {
    // FormatFixed drops the sign of a value that rounds to zero, so -0.0001 prints as 0.000.
    return "RGBA(" + MathFormat::FormatFixed(r, 3) + ", " + MathFormat::FormatFixed(g, 3) + ", " +
           MathFormat::FormatFixed(b, 3) + ", " + MathFormat::FormatFixed(a, 3) + ")";
}

} // namespace Engine

/*
 * Converts float colours to bytes and blends byte colours. Conversion rounds while blending
 * truncates, and both deal with NaN before casting, because casting NaN to an integer is
 * undefined.
 */
#include "engine/core/Math/Color32.h"

#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // NaN becomes 0: the comparison-based clamp passes NaN through, so test it first.
    if (std::isnan(channel)) {
        return 0;
    }
    // Clamping first keeps the rounded value within 0..255; 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // The difference is a signed int, so falling channels work: 200 to 100 at 0.25 gives 175. The
    // cast drops the fraction, so 0 to 255 at 0.5 gives 127. It needs t in [0, 1] to fit a byte.
    return static_cast<std::uint8_t>(from + (to - from) * t);
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    t = Mathf::Clamp01(t);
    if (std::isnan(t)) {
        t = 0.0f;
    }
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

} // namespace Engine

#pragma once

namespace Engine {

// One key of an AnimationCurve: a value at a time, with the slopes of the curve arriving at the key
// (inTangent) and leaving it (outTangent). An infinite tangent makes the curve hold the left key's
// value over that segment (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

} // namespace Engine

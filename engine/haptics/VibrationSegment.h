#pragma once

namespace Engine {

// One stretch of vibration: amplitude 0 to 1, frequency 0 to 1 (the device's sharpness), duration in
// seconds; `startTime` is seconds of real time since start-up when it begins (a preset's later segments
// start when the earlier ones end).
struct VibrationSegment {
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    double startTime = 0.0;

    bool operator==(const VibrationSegment&) const = default;
};

} // namespace Engine

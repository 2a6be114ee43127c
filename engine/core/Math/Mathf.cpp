/*
 * Provides scalar float maths for interpolation, angle wrapping, rounding and powers of two. The
 * angle functions turn a wrapped angle into a plain signed difference through Repeat and
 * DeltaAngle, then reuse the linear versions. Conversions to int go through one saturating helper.
 * Nothing is stored between calls; SmoothDamp's velocity lives in the caller's variable.
 */
#include "engine/core/Math/Mathf.h"

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

// Casting an out-of-range or NaN double to int is undefined behaviour, so the range is tested
// first: 3e9 gives 2147483647. NaN needs its own test because it fails both range comparisons.
int SaturateToInt(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(d);
}

double RoundHalfEven(double d) {
    double floor = std::floor(d);
    double diff = d - floor;
    if (diff > 0.5) {
        return floor + 1.0;
    }
    if (diff < 0.5) {
        return floor;
    }
    // An exact tie lands here: -2.5 has floor -3, which is odd, so the result is -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target as given, not the nearest equivalent angle: from 350 towards 10, a maxDelta
    // of 30 gives 10, while 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340 and becomes
    // -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger operand. The tiny fixed floor lets 0 equal 0 under the
    // strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) {
        return 0.0f;
    }
    // floor, unlike truncation, wraps negatives upwards: Repeat(-30, 360) is 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the sawtooth into a triangle wave: PingPong(5, 3) gives 3 - |5 - 3| = 1.
    return length - Abs(t - length);
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfEven(f));
}

int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(static_cast<double>(f)));
}

int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}

int Mathf::RoundToInt(float f) {
    return SaturateToInt(RoundHalfEven(f));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Written as a negated test so that a NaN deltaTime is also rejected.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to cover limits the speed. The working target moves to match, so the
    // real one is kept for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // The result is not wrapped: from 350 towards 10 it heads for 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    if (value > (1 << 30)) {
        throw ArgumentOutOfRangeException("value", "No int power of two is at least this value.");
    }
    // Subtracting one first keeps exact powers unchanged. The shifts then fill every lower bit: 5
    // becomes 4, then 7, and returns 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) {
        return 1;
    }
    // Keeps NextPowerOfTwo below from throwing.
    if (value >= (1 << 30)) {
        return 1 << 30;
    }
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8.
    return (next - value) <= (value - prev) ? next : prev;
}

} // namespace Engine

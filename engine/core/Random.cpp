/*
 * Random numbers start as 32-bit draws from NextUInt, which steps one shared state seeded on first
 * use. value() scales a draw to a float, and the float Range and insideUnitSphere build on it,
 * while the int Range goes through Below. Two queues of preset results sit in front: value() and
 * the int Range each look in their own queue first and leave the state alone when it supplies the
 * result.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <deque>

namespace Engine {

namespace {

// 2^24 - 1: value() maps the top 24 bits of a draw onto [0, 1] with both ends reachable.
constexpr float ValueSteps = 16777215.0f;

// k must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// SplitMix64, which spreads a small seed over the whole state.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool IsZero(const Random::State& state) {
    return state.words[0] == 0 && state.words[1] == 0 && state.words[2] == 0 && state.words[3] == 0;
}

// A number in [0, bound) without bias: draws that fall in the uneven top part are drawn again.
std::uint32_t Below(std::uint32_t bound) {
    // In 32-bit arithmetic this is 2^32 mod bound. For bound 6 it is 4, so draws 0 to 3 are
    // repeated and the 4294967292 others divide evenly among the six results. bound must not be 0.
    const std::uint32_t rejected = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t draw = Random::NextUInt();
        if (draw >= rejected)
            return draw % bound;
    }
}

Random::State Seeded(std::int32_t seed) {
    // Going through uint32_t keeps a negative seed from sign-extending: -1 becomes 0xFFFFFFFF in
    // the low half with zeros above.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t low = SplitMix64(x);
    const std::uint64_t high = SplitMix64(x);
    Random::State state;
    state.words[0] = static_cast<std::uint32_t>(low);
    state.words[1] = static_cast<std::uint32_t>(low >> 32);
    state.words[2] = static_cast<std::uint32_t>(high);
    state.words[3] = static_cast<std::uint32_t>(high >> 32);
    if (IsZero(state))
        state.words[0] = 1;
    return state;
}

struct Queued {
    std::deque<float> values;
    std::deque<std::int32_t> ranges;
};

Queued& Queue() {
    static Queued queued;
    return queued;
}

// The one stream, seeded with DefaultSeed before its first use.
Random::State& Stream() {
    static Random::State state = Seeded(Random::DefaultSeed);
    return state;
}

} // namespace

void Random::InitState(std::int32_t seed) {
    ClearQueued();
    Stream() = Seeded(seed);
}

Random::State Random::GetState() {
    return Stream();
}

void Random::SetState(const State& state) {
    ClearQueued();
    if (IsZero(state)) {
        InitState(DefaultSeed);
        return;
    }
    Stream() = state;
}

std::uint32_t Random::NextUInt() {
    // xoshiro128** (Blackman and Vigna).
    std::array<std::uint32_t, 4>& s = Stream().words;
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    // Taken before the mixing below changes s[1], as the result above is.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

void Random::QueueValues(std::initializer_list<float> values) {
    for (float value : values)
        Queue().values.push_back(std::clamp(value, 0.0f, 1.0f));
}

void Random::QueueRanges(std::initializer_list<std::int32_t> values) {
    Queue().ranges.insert(Queue().ranges.end(), values.begin(), values.end());
}

void Random::ClearQueued() {
    Queue().values.clear();
    Queue().ranges.clear();
}

float Random::value() {
    if (!Queue().values.empty()) {
        const float queued = Queue().values.front();
        Queue().values.pop_front();
        return queued;
    }
    // The shift leaves 24 bits, which a float holds exactly: 0xFFFFFFFF becomes 16777215 and gives
    // 1, while 0 gives 0.
    const auto bits = static_cast<float>(NextUInt() >> 8);
    return bits / ValueSteps;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    const float span = maxInclusive - minInclusive;
    const float offset = span * t;
    const float result = minInclusive + offset;
    // Rounding may step one unit past the far bound.
    const float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return result < low ? low : (result > high ? high : result);
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // Returns before touching queue or stream, and keeps a zero span from reaching Below, which
    // would divide by it.
    if (minInclusive == maxExclusive)
        return minInclusive;
    if (!Queue().ranges.empty()) {
        const std::int32_t queued = Queue().ranges.front();
        Queue().ranges.pop_front();
        // Range(5, 2) allows 3 to 5, so a queued 9 comes back as 5 and a queued 0 as 3.
        const std::int32_t low = std::min(minInclusive, maxExclusive);
        const std::int32_t high = std::max(minInclusive, maxExclusive);
        // Inside the bounds, the excluded end left out.
        const std::int32_t lowest = minInclusive < maxExclusive ? low : low + 1;
        const std::int32_t highest = minInclusive < maxExclusive ? high - 1 : high;
        return std::clamp(queued, lowest, highest);
    }
    // 64-bit bounds keep the subtraction from overflowing: the widest span, 4294967295, fits
    // uint32_t but not int32_t.
    const std::int64_t low = minInclusive;
    const std::int64_t high = maxExclusive;
    if (high > low) {
        const auto span = static_cast<std::uint32_t>(high - low);
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(Below(span)));
    }
    // Counts down from the included bound: Range(5, 2) has span 3 and yields 5, 4 or 3.
    const auto span = static_cast<std::uint32_t>(low - high);
    return static_cast<std::int32_t>(low - static_cast<std::int64_t>(Below(span)));
}

Vector3 Random::insideUnitSphere() {
    // Points of the cube outside the sphere are drawn again, which keeps the rest uniform. About
    // 52% are kept, so the number of draws used varies from call to call.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        const float squared = xx + yy;
        if (squared + zz <= 1.0f)
            return Vector3(x, y, z);
    }
}

} // namespace Engine

#pragma once

// Engine::Random: the engine's one stream of random numbers, shared by everything that draws from it
// (bots scattering their starting crowds, roaming points, booster spots, ...). Main thread only.
//
//   Random::InitState(1234);                       // the same seed gives the same draws, on any compiler
//   float t = Random::value();                     // [0, 1], both ends included
//   int index = Random::Range(0, count);           // [0, count)
//   float pitch = Random::Range(0.9f, 1.1f);       // [0.9, 1.1]
//   Vector3 s = Random::insideUnitSphere();
//
// The generator (xoshiro128**, 128 bits of state) and every distribution are written out here rather
// than taken from the standard library, whose distributions differ between implementations: a seed
// therefore gives the same sequence on every compiler and standard library. Float results come from 24
// random bits and single-precision steps kept in separate statements, so no multiply-add is fused.
//
// Every engine runtime starts the stream from DefaultSeed, so a run of the application (and each test)
// draws the same numbers unless it seeds the stream itself. Tests that need their own seed for a while
// save and restore the stream with GetState/SetState.
//
// Tests that need particular draws queue them: QueueValues({0.5f}) makes the next value() (and the t of
// the next Range(float, float)) 0.5 without drawing from the stream; QueueRanges({2}) makes the next
// Range(int, int) 2, held inside its bounds. Queued draws are used first in, first out; InitState and
// SetState drop what is still queued.

#include "engine/core/Math/Vector3.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Engine {

class Random {
public:
    static constexpr std::int32_t DefaultSeed = 0;

    // The generator's whole state; comparable, so a test can check it came back.
    struct State {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    Random() = delete;

    // Restarts the stream from `seed`.
    static void InitState(std::int32_t seed);
    static State GetState();
    // A state whose words are all zero would never change; it restarts the stream from DefaultSeed.
    static void SetState(const State& state);

    // A float in [0, 1], both ends included.
    static float value();
    // A float between the two bounds, both included (also when minInclusive > maxInclusive).
    static float Range(float minInclusive, float maxInclusive);
    // An int in [minInclusive, maxExclusive); minInclusive itself when the two are equal; when
    // maxExclusive < minInclusive, an int in (maxExclusive, minInclusive].
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A point inside the sphere of radius 1 round the origin (or on it), drawn uniformly.
    static Vector3 insideUnitSphere();

    // The next 32 raw bits of the stream.
    static std::uint32_t NextUInt();

    // Test hooks: the next draws of value() and of Range(int, int); see the note above.
    static void QueueValues(std::initializer_list<float> values);
    static void QueueRanges(std::initializer_list<std::int32_t> values);
    static void ClearQueued();
};

} // namespace Engine

#pragma once

#include <cstdint>

namespace Kelmora::Common::Extensions {

// 32-bit xorshift generator (shifts 13, 17, 5) behind LinqExtensions' random picks. NextIndex(n) takes the
// index from the current state, as (state * n) >> 32 in 64 bits, and only then advances the state:
//
//   XorShiftRandom random;      // state 270369
//   random.NextIndex(10);       // 0, state 67634689
//   random.NextIndex(10);       // 0, state 2647435461
//   random.NextIndex(10);       // 6
class XorShiftRandom {
public:
    static constexpr std::uint32_t DefaultSeed = 270369;

    constexpr XorShiftRandom() = default;
    constexpr explicit XorShiftRandom(std::uint32_t state) : state(state) {}

    constexpr std::uint32_t State() const { return state; }

    // An index in [0, n); 0 when n is 0. Advances the state either way.
    std::uint32_t NextIndex(std::uint32_t n);

private:
    std::uint32_t state = DefaultSeed;
};

} // namespace Kelmora::Common::Extensions

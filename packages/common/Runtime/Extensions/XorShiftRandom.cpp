/*
 * Scales the 32-bit state down to an index, then steps it; a zero state stays zero and gives only
 * index 0.
 */
#include "packages/common/Runtime/Extensions/XorShiftRandom.h"

namespace Kelmora::Common::Extensions {

std::uint32_t XorShiftRandom::NextIndex(std::uint32_t n) {
    const auto index =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * static_cast<std::uint64_t>(n)) >> 32);
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return index;
}

} // namespace Kelmora::Common::Extensions

/*
 * Owns the process-wide random generator and draws indexes from it, refusing counts above
 * 2147483647 before the narrowing cast to 32 bits.
 */
#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include <limits>

namespace Kelmora::Common::Extensions {

XorShiftRandom& LinqExtensions::Random() {
    // Built at the first call and shared by all callers.
    static XorShiftRandom random;
    return random;
}

std::size_t LinqExtensions::DrawIndex(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Engine::ArgumentOutOfRangeException("count");
    }
    return Random().NextIndex(static_cast<std::uint32_t>(n));
}

} // namespace Kelmora::Common::Extensions
